#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "common/TabStripFit.h"
#include "common/TabStripScroll.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const QStringList kInformationTitles{QStringLiteral("门诊就医流程"), QStringLiteral("挂号收费标准"),
                                     QStringLiteral("检查科室指引"), QStringLiteral("专家出诊")};

TabStrip::Look sharedLook()
{
    TabStrip::Look look;
    look.sizing = TabStrip::Sizing::ShareWidth;
    look.height = 40;
    look.tabTop = 10;
    look.tabHeight = 25;
    look.markHeight = 5;
    look.rule = Qt::gray;
    look.ruleTop = 10;
    look.ruleBottom = 5;
    return look;
}

// A strip across the top of a shown window, tapped through the window.
struct StripWindow
{
    explicit StripWindow(const TabStrip::Look &look, int width = 375)
    {
        window.resize(width, 100);
        strip = new TabStrip(look, &window);
        strip->setGeometry(0, 0, width, look.height);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QPoint centreOf(int index) const
    {
        QPushButton *button = strip->button(index);
        return button->mapTo(&window, button->rect().center());
    }
    void tap(int index) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(index)); }
    QList<bool> selection() const
    {
        QList<bool> states;
        for (SelectableButton *button : strip->buttons())
            states.append(button->isSelected());
        return states;
    }

    QWidget window;
    TabStrip *strip = nullptr;
    bool exposed = false;
};

} // namespace

// A tap is told with its index; which tab is current is the screen's call.
TEST(TabStripTest, TapsAreToldAndTheCurrentTabIsChosenByItsOwner)
{
    StripWindow f(TabStrip::typeTabs(TabStrip::Sizing::Fixed));
    ASSERT_TRUE(f.exposed);
    f.strip->setTabs({QStringLiteral("医院动态"), QStringLiteral("医院公告"), QStringLiteral("健康资讯")});
    QSignalSpy taps(f.strip, &TabStrip::tabTapped);
    EXPECT_EQ(f.strip->currentIndex(), 0);
    EXPECT_EQ(f.strip->markRect(), QRect(0, 32, TabStrip::kFixedTabWidth, 3)) << "the mark starts under the first";
    EXPECT_EQ(f.selection(), QList<bool>({false, false, false})) << "no title coloured before a choice";

    f.tap(2);
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.first().first().toInt(), 2);
    EXPECT_EQ(f.strip->currentIndex(), 0);

    struct Step
    {
        int choose;
        int current;
        QList<bool> selected;
        bool markShown;
    };
    const Step steps[] = {
        {2, 2, {false, false, true}, true},
        {7, 2, {false, false, true}, true}, // out of range: nothing changes
        {-1, -1, {false, false, false}, false},
        {1, 1, {false, true, false}, true},
    };
    for (const Step &step : steps) {
        f.strip->setCurrentIndex(step.choose, false);
        EXPECT_EQ(f.strip->currentIndex(), step.current) << step.choose;
        EXPECT_EQ(f.selection(), step.selected) << step.choose;
        EXPECT_EQ(f.strip->mark()->isVisible(), step.markShown) << step.choose;
    }
    EXPECT_EQ(f.strip->markRect(), QRect(TabStrip::kFixedTabWidth, 32, TabStrip::kFixedTabWidth, 3));
    EXPECT_EQ(taps.count(), 1) << "choosing is not tapping";
}

// Tabs sharing the width: equal thirds, rules between them, the mark under
// the current one; they follow the strip's width, and a press that slides
// within a tab still taps it (the strip never scrolls).
TEST(TabStripTest, SharedTabsFollowTheWidthAndASlideStillTaps)
{
    StripWindow f(sharedLook(), 375);
    ASSERT_TRUE(f.exposed);
    f.strip->setTabs({QStringLiteral("医院介绍"), QStringLiteral("楼层导航"), QStringLiteral("地图导航")});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.strip->button(i)->geometry(), QRect(i * 125, 10, 125, 25)) << i;
    for (int i = 1; i < 3; ++i) {
        auto *rule = f.strip->findChild<QWidget *>(QStringLiteral("tabRule%1").arg(i));
        ASSERT_NE(rule, nullptr) << i;
        EXPECT_EQ(rule->geometry(), QRect(i * 125, 10, 1, 25)) << i;
    }
    f.strip->setCurrentIndex(1, false);
    EXPECT_EQ(f.strip->mark()->geometry(), QRect(125, 35, 125, 5));

    f.strip->resize(300, 40);
    EXPECT_EQ(f.strip->button(2)->geometry(), QRect(200, 10, 100, 25));
    EXPECT_EQ(f.strip->mark()->geometry(), QRect(100, 35, 100, 5));

    QSignalSpy taps(f.strip, &TabStrip::tabTapped);
    QWindow *handle = f.window.windowHandle();
    const QPoint start = f.centreOf(2) - QPoint(30, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start + QPoint(20, 0));
    QTest::mouseMove(handle, start + QPoint(40, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(40, 0));
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.first().first().toInt(), 2);
}

// Tabs wider than the window: a swipe across them shows the ones cut off at
// the edge and taps none; a tap still chooses.
TEST(TabStripTest, ASwipeScrollsTheTabsAndTapsNone)
{
    StripWindow f(TabStrip::typeTabs(TabStrip::Sizing::FitTitle));
    ASSERT_TRUE(f.exposed);
    f.strip->setTabs(kInformationTitles + QStringList{QStringLiteral("住院须知")});
    ASSERT_GT(f.strip->contentWidth(), f.strip->viewport()->width());
    QSignalSpy taps(f.strip, &TabStrip::tabTapped);
    QWindow *handle = f.window.windowHandle();

    const QPoint start = f.centreOf(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    for (int dx = -20; dx >= -200; dx -= 20)
        QTest::mouseMove(handle, start + QPoint(dx, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(-200, 0));
    EXPECT_GT(f.strip->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(taps.count(), 0);

    f.tap(4);
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.first().first().toInt(), 4);
}

// Four information tabs a little too wide for the window share its width: the last is whole.
TEST(TabStripTest, TabsThatNearlyFitAreAllShownWhole)
{
    StripWindow f(TabStrip::typeTabs(TabStrip::Sizing::FitTitle));
    ASSERT_TRUE(f.exposed);
    f.strip->setTabs(kInformationTitles);
    EXPECT_LE(f.strip->contentWidth(), f.strip->viewport()->width());
    QPushButton *last = f.strip->button(3);
    EXPECT_LE(last->geometry().right(), f.strip->viewport()->width());
    EXPECT_GE(last->width(), last->fontMetrics().horizontalAdvance(last->text()));
}

// Five information tabs overflow the window: the window's edge cuts one of
// them, so the strip is seen to go on; none ends at the edge with the next
// wholly out of sight.
TEST(TabStripTest, TabsThatOverflowShowATabCutByTheEdge)
{
    StripWindow f(TabStrip::typeTabs(TabStrip::Sizing::FitTitle));
    ASSERT_TRUE(f.exposed);
    f.strip->setTabs(kInformationTitles + QStringList{QStringLiteral("便民服务")});
    const int edge = f.strip->viewport()->width();
    ASSERT_GT(f.strip->contentWidth(), edge);
    int cut = -1;
    for (int i = 0; i < f.strip->count(); ++i) {
        const QRect tab = f.strip->button(i)->geometry();
        if (tab.left() < edge && tab.left() + tab.width() > edge)
            cut = i;
    }
    ASSERT_GE(cut, 0) << "a tab ends at the edge";
    const QRect tab = f.strip->button(cut)->geometry();
    EXPECT_GE(edge - tab.left(), TabStripFit::kPeek) << "enough of it shows";
    EXPECT_GE(tab.left() + tab.width() - edge, TabStripFit::kPeek) << "enough of it is hidden";
}

// The room beside each title: the natural room when the tabs fit, a share of
// the room when they nearly do, and otherwise the least added room that has
// the edge cut a tab clearly.
TEST(TabStripFitTest, SharesTheRoomOrCutsATabAtTheEdge)
{
    struct Row
    {
        const char *name;
        QList<int> widths;
        int strip, padding;
    };
    const Row rows[] = {
        {"fits", {90, 90}, 375, 10},
        {"none", {}, 375, 10},
        {"nearly fits: shares", {90, 90, 90, 60}, 375, 8},
        {"the edge falls between two tabs", {90, 90, 90, 60, 60}, 375, 16},
        {"the edge cuts a tab too near its end", {120, 120, 120, 120}, 375, 12},
        {"the edge already cuts a tab well", {100, 100, 100, 100}, 375, 10},
        {"tabs too narrow to be cut well", QList<int>(40, 10), 375, 10},
    };
    for (const Row &row : rows)
        EXPECT_EQ(TabStripFit::padding(row.widths, row.strip), row.padding) << row.name;
}

// Where the strip scrolls for a tapped tab.
TEST(TabStripScrollTest, KeepsTheTabNearTheMiddle)
{
    struct Row
    {
        int centre, content, strip, current, offset;
    };
    const Row rows[] = {
        {100, 300, 375, 0, 0},   // content fits: never scrolls
        {100, 800, 375, 200, 0}, // near the start: to the start
        {700, 800, 375, 0, 425}, // near the end: to the end
        {400, 800, 375, 0, 240}, // elsewhere: 160 from the left
        {640, 800, 375, 0, 425}, // never past the end
    };
    for (const Row &row : rows)
        EXPECT_EQ(TabStripScroll::offsetFor(row.centre, row.content, row.strip, row.current), row.offset) << row.centre;
}
