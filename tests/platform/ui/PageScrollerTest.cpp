#include "platform/ui/PageScroller.h"
#include "platform/ui/ScrollContent.h"
#include "support/WindowInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QString lines(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("第%1行 病情描述").arg(i);
    return out.join(QLatin1Char('\n'));
}

// A form page longer than its window, as ScrollContent lays one out: the
// texts and controls the app's scrolling screens hold, then a long tail.
struct Page
{
    Page()
    {
        window.resize(375, 667);
        QWidget *content = ScrollContent::fill(&window, QStringLiteral("page"));
        area = ScrollContent::areaOf(content);
        auto *column = new QVBoxLayout(content);
        heading = new QLabel(QStringLiteral("就诊评价"), content);
        heading->setFixedHeight(60);
        column->addWidget(heading);
        // A text shown whole: it has nothing of its own to scroll.
        text = new QPlainTextEdit(lines(3), content);
        text->setReadOnly(true);
        text->setFixedHeight(120);
        column->addWidget(text);
        selectable = new QLabel(lines(4), content);
        selectable->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(selectable);
        button = new QPushButton(QStringLiteral("提交"), content);
        button->setFixedHeight(44);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        column->addWidget(button);
        field = new QLineEdit(QStringLiteral("13800138000"), content);
        column->addWidget(field);
        // A text longer than its box: it scrolls first.
        overflowing = new QPlainTextEdit(lines(60), content);
        overflowing->setFixedHeight(80);
        column->addWidget(overflowing);
        auto *tail = new QWidget(content);
        tail->setFixedHeight(1500);
        column->addWidget(tail);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    int pageValue() const { return area->verticalScrollBar()->value(); }
    int innerValue() const { return overflowing->verticalScrollBar()->value(); }

    QWidget window;
    QScrollArea *area = nullptr;
    QLabel *heading = nullptr;
    QPlainTextEdit *text = nullptr;
    QLabel *selectable = nullptr;
    QPushButton *button = nullptr;
    QLineEdit *field = nullptr;
    QPlainTextEdit *overflowing = nullptr;
    int clicks = 0;
};

enum class Over { Heading, Text, Selectable, Button, Field, Overflowing };
enum class Input { WheelDown, DragUp };
enum class Moves { Page, Inner, Nothing };

struct Case
{
    const char *name;
    Over over;
    Input input;
    Moves moves;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class PageScrollerCases : public ::testing::TestWithParam<Case>
{
};

QWidget *widgetOf(const Page &page, Over over)
{
    switch (over) {
    case Over::Heading:
        return page.heading;
    case Over::Text:
        return page.text->viewport();
    case Over::Selectable:
        return page.selectable;
    case Over::Button:
        return page.button;
    case Over::Field:
        return page.field;
    case Over::Overflowing:
        return page.overflowing->viewport();
    }
    return nullptr;
}

// What a wheel turn or an upward drag over each part of the page moves.
TEST_P(PageScrollerCases, MovesWhatAPhoneWould)
{
    const Case c = GetParam();
    Page page;
    QWidget *over = widgetOf(page, c.over);
    // The drag starts low in the part shown, so it stays on screen.
    const QPoint start(over->width() / 2, over->height() - 10);
    if (c.input == Input::WheelDown)
        WindowInput::wheel(over, -120, start);
    else
        WindowInput::drag(over, start, start - QPoint(0, 100));

    switch (c.moves) {
    case Moves::Page:
        if (c.input == Input::DragUp)
            EXPECT_EQ(page.pageValue(), 100) << "the page follows the finger";
        else
            EXPECT_GT(page.pageValue(), 0);
        EXPECT_EQ(page.innerValue(), 0);
        break;
    case Moves::Inner:
        EXPECT_GT(page.innerValue(), 0);
        EXPECT_EQ(page.pageValue(), 0);
        break;
    case Moves::Nothing:
        EXPECT_EQ(page.pageValue(), 0);
        EXPECT_EQ(page.innerValue(), 0);
        break;
    }
    // A drag is never a selection, and a button left by the drag is not clicked.
    EXPECT_FALSE(page.text->textCursor().hasSelection());
    EXPECT_FALSE(page.selectable->hasSelectedText());
    EXPECT_FALSE(page.overflowing->textCursor().hasSelection());
    EXPECT_EQ(page.clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    PageScroller, PageScrollerCases,
    ::testing::Values(Case{"wheel over a heading", Over::Heading, Input::WheelDown, Moves::Page},
                      Case{"drag over a heading", Over::Heading, Input::DragUp, Moves::Page},
                      Case{"wheel over a text", Over::Text, Input::WheelDown, Moves::Page},
                      Case{"drag over a text", Over::Text, Input::DragUp, Moves::Page},
                      Case{"wheel over a selectable text", Over::Selectable, Input::WheelDown, Moves::Page},
                      Case{"drag over a selectable text", Over::Selectable, Input::DragUp, Moves::Page},
                      Case{"wheel over a button", Over::Button, Input::WheelDown, Moves::Page},
                      Case{"drag from a button", Over::Button, Input::DragUp, Moves::Nothing},
                      Case{"wheel over a field", Over::Field, Input::WheelDown, Moves::Page},
                      Case{"drag from a field", Over::Field, Input::DragUp, Moves::Nothing},
                      Case{"wheel over a longer text", Over::Overflowing, Input::WheelDown, Moves::Inner},
                      Case{"drag over a longer text", Over::Overflowing, Input::DragUp, Moves::Inner}),
    [](const ::testing::TestParamInfo<Case> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A press that does not move on is still a tap: the button clicks and the
// text takes the cursor; nothing scrolls.
TEST(PageScroller, TapsReachWhatLiesUnder)
{
    Page page;
    const QPoint centre = page.button->rect().center();
    WindowInput::drag(page.button, centre, centre + QPoint(0, -PageScroller::kDragDistance / 2));
    EXPECT_EQ(page.clicks, 1);
    page.field->setFocus();
    WindowInput::drag(page.text->viewport(), QPoint(20, 10), QPoint(21, 11));
    EXPECT_TRUE(page.text->hasFocus());
    EXPECT_EQ(page.pageValue(), 0);
}

// A sideways drag is left to the text under it, which selects as it would.
TEST(PageScroller, SidewaysDragsStayWithTheText)
{
    Page page;
    const int y = page.selectable->fontMetrics().height() / 2;
    WindowInput::drag(page.selectable, QPoint(2, y), QPoint(page.selectable->width() - 2, y + 2));
    EXPECT_TRUE(page.selectable->hasSelectedText());
    EXPECT_EQ(page.pageValue(), 0);
}

// The page stops at its ends however far the drag goes, and a drag back
// down from there moves it back by the drag.
TEST(PageScroller, DragsStopAtTheEnds)
{
    Page page;
    QWidget *viewport = page.area->viewport();
    const int maximum = page.area->verticalScrollBar()->maximum();
    ASSERT_GT(maximum, 300);
    WindowInput::drag(viewport, QPoint(40, 20), QPoint(40, 220));
    EXPECT_EQ(page.pageValue(), 0) << "nothing above the top";
    page.area->verticalScrollBar()->setValue(maximum);
    WindowInput::drag(viewport, QPoint(40, 300), QPoint(40, 20));
    EXPECT_EQ(page.pageValue(), maximum) << "nothing below the end";
    WindowInput::drag(viewport, QPoint(40, 100), QPoint(40, 250));
    EXPECT_EQ(page.pageValue(), maximum - 150);
}

} // namespace
