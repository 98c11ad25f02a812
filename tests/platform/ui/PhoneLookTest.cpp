#include "platform/ui/QtTranslations.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The app's look for one test; the style the other tests run with comes back after.
class AppLook
{
public:
    AppLook() : m_styleName(QApplication::style()->name()) { Theme::applyAppearance(*qApp); }
    ~AppLook() { QApplication::setStyle(QStyleFactory::create(m_styleName)); }

private:
    QString m_styleName;
};

struct Scroller
{
    const char *name;
    std::function<QAbstractScrollArea *(QWidget *owner)> make;
};

QAbstractScrollArea *formLongerThanTheWindow(QWidget *owner)
{
    QWidget *content = ScrollContent::fill(owner);
    auto *rows = new QVBoxLayout(content);
    for (int i = 0; i < 60; ++i)
        rows->addWidget(new QLabel(QStringLiteral("第%1行").arg(i)));
    return ScrollContent::areaOf(content);
}

QAbstractScrollArea *longList(QWidget *owner)
{
    auto *list = new QListWidget(owner);
    for (int i = 0; i < 200; ++i)
        list->addItem(QStringLiteral("第%1行").arg(i));
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    return list;
}

class ScrollBarLookTest : public ::testing::TestWithParam<Scroller>
{
};

} // namespace

// A phone's scroll bar: over the content, the content keeps the full width,
// and no arrow buttons at either end.
TEST_P(ScrollBarLookTest, ThinOverlayWithoutArrowButtons)
{
    AppLook look;
    QWidget screen;
    screen.resize(375, 400);
    QAbstractScrollArea *area = GetParam().make(&screen);
    ASSERT_NE(area, nullptr);
    screen.show();
    QCoreApplication::processEvents();

    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the content must be taller than the screen";
    EXPECT_EQ(area->viewport()->width(), area->contentsRect().width());

    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = bar->value();
    for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_TRUE(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scrollers, ScrollBarLookTest,
                         ::testing::Values(Scroller{"form", formLongerThanTheWindow}, Scroller{"list", longList}),
                         [](const ::testing::TestParamInfo<Scroller> &info) { return std::string(info.param.name); });

// Qt's own dialogs and buttons (the photo picker's file dialog among them) speak Chinese.
TEST(QtTranslationsTest, QtsOwnTextsAreChinese)
{
    ASSERT_TRUE(QtTranslations::install());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QFileSystemModel files;
    EXPECT_EQ(files.headerData(0, Qt::Horizontal).toString(), QStringLiteral("名称"));
}
