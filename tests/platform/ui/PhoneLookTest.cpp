/*
 * Checks the app's phone appearance. Scroll bars overlay the content with no arrow buttons, on
 * both a scrolling form and a long list. Qt's own texts come out in Chinese. The app font skips
 * shaping yet draws the same pixels as a shaped one. AppLook applies the app theme for one test
 * and restores the earlier style and font when it goes out of scope, so it must exist before the
 * widgets whose look is measured.
 */
#include "platform/ui/QtTranslations.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QPainter>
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
    // The style name and font are captured before Theme::applyAppearance changes them, so the
    // destructor can put back what the other tests run with.
    AppLook() : m_styleName(QApplication::style()->name()), m_font(QApplication::font())
    {
        Theme::applyAppearance(*qApp);
    }
    ~AppLook()
    {
        // A fresh style is made from the saved name because QApplication deletes the style it
        // replaces.
        QApplication::setStyle(QStyleFactory::create(m_styleName));
        QApplication::setFont(m_font);
    }

private:
    QString m_styleName;
    QFont m_font;
};

// Renders the text in black on a white 420x40 image at a fixed baseline, so the output of two
// fonts can be compared pixel for pixel with QImage equality.
QImage drawn(const QString &text, const QFont &font)
{
    QImage image(420, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 28, text);
    return image;
}

// Names a scrolling screen and builds it into an owner widget, returning the area whose vertical
// bar the test inspects.
struct Scroller
{
    const char *name;
    std::function<QAbstractScrollArea *(QWidget *owner)> make;
};

QAbstractScrollArea *formLongerThanTheWindow(QWidget *owner)
{
    // Sixty labels make the content taller than the 400 px screen, so the bar gets a positive
    // maximum.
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
    // The zero-margin layout makes the list fill the screen.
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
    // Created before the screen, so every widget below is built under the app's style.
    AppLook look;
    QWidget screen;
    screen.resize(375, 400);
    QAbstractScrollArea *area = GetParam().make(&screen);
    ASSERT_NE(area, nullptr);
    screen.show();
    // Lets layout run so the bar's range reflects the content height.
    QCoreApplication::processEvents();

    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the content must be taller than the screen";
    // An overlay bar takes no width from the viewport, so the viewport spans the whole contents
    // rect.
    EXPECT_EQ(area->viewport()->width(), area->contentsRect().width());

    // The option is filled as the bar itself would fill it, so the style reports the arrow
    // rectangles it would draw. An empty rectangle means there is no arrow button.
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
    // The translations must be installed before any text is looked up. The file model's column
    // header stands for the texts of Qt's file dialog.
    ASSERT_TRUE(QtTranslations::install());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QFileSystemModel files;
    EXPECT_EQ(files.headerData(0, Qt::Horizontal).toString(), QStringLiteral("名称"));
}

// The app's font skips shaping, and its Chinese texts, digits and
// punctuation come out exactly as shaped ones would.
TEST(AppLookTest, TheAppsTextIsDrawnUnshapedAndLooksTheSame)
{
    // The family is set before AppLook, so the test checks that the theme keeps it while adding
    // PreferNoShaping.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    AppLook look;
    QFont font = QApplication::font();
    EXPECT_TRUE(font.styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(font.family(), QStringLiteral("Noto Sans CJK SC"));
    // shaped differs from font only in style strategy, so any pixel difference comes from shaping
    // alone.
    QFont shaped = font;
    shaped.setStyleStrategy(QFont::PreferDefault);
    for (const QString &text :
         {QStringLiteral("掌上医院 医疗服务 消息 我的健康"), QStringLiteral("加载失败，请检查网络后重试"),
          QStringLiteral("2026年12月12日 10:00-10:30 ￥12.50"), QStringLiteral("《用户协议》“引号”（括号）、顿号。")}) {
        for (bool bold : {false, true}) {
            font.setBold(bold);
            shaped.setBold(bold);
            // Both fonts get the same pixel size in each regular and bold pass, so the images can
            // differ only where shaping changes the glyphs.
            font.setPixelSize(15);
            shaped.setPixelSize(15);
            EXPECT_EQ(drawn(text, font), drawn(text, shaped)) << text.toStdString() << bold;
        }
    }
}
