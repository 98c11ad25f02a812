/*
 * Checks TypeTabStrip's horizontal layout in a 375-pixel-wide window. Five titled tabs overflow,
 * so a drag must scroll them without emitting tabTapped. Four tabs that nearly fit are laid out
 * wholly inside the viewport.
 */
#include "hospitals/TypeTabStrip.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// Tabs wider than the window: a swipe across them shows the ones cut off at
// the edge and taps none; a tap still chooses.
TEST(TypeTabStripTest, ASwipeScrollsTheTabsAndTapsNone)
{
    QWidget window;
    window.resize(375, 100);
    auto *strip = new TypeTabStrip(TypeTabStrip::Sizing::FitTitle, &window);
    strip->setGeometry(0, 0, 375, TypeTabStrip::kHeight);
    strip->setTabs({QStringLiteral("门诊就医流程"), QStringLiteral("挂号收费标准"), QStringLiteral("检查科室指引"),
                    QStringLiteral("专家出诊"), QStringLiteral("住院须知")});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_GT(strip->contentWidth(), strip->viewport()->width());
    QSignalSpy taps(strip, &TypeTabStrip::tabTapped);
    QWindow *handle = window.windowHandle();
    // Positions are recomputed on each call, so after scrolling at(4) still hits tab 4 where it
    // now lies.
    auto at = [&](int index) {
        QPushButton *button = strip->button(index);
        return button->mapTo(&window, button->rect().center());
    };

    const QPoint start = at(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    // Ten moves of 20 pixels end 200 pixels left of the press, making a drag rather than a click,
    // and the release there emits no tap.
    for (int dx = -20; dx >= -200; dx -= 20)
        QTest::mouseMove(handle, start + QPoint(dx, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(-200, 0));
    EXPECT_GT(strip->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(taps.count(), 0);

    QTest::mouseClick(handle, Qt::LeftButton, {}, at(4));
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.first().first().toInt(), 4);
}

// Four information tabs a little too wide for the window share its width: the last is whole.
TEST(TypeTabStripTest, TabsThatNearlyFitAreAllShownWhole)
{
    QWidget window;
    window.resize(375, 100);
    auto *strip = new TypeTabStrip(TypeTabStrip::Sizing::FitTitle, &window);
    strip->setGeometry(0, 0, 375, TypeTabStrip::kHeight);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    strip->setTabs({QStringLiteral("门诊就医流程"), QStringLiteral("挂号收费标准"), QStringLiteral("检查科室指引"),
                    QStringLiteral("专家出诊")});
    EXPECT_LE(strip->contentWidth(), strip->viewport()->width());
    QPushButton *last = strip->button(3);
    // The right edge lies within the viewport and the width is at least the text's advance, so the
    // last tab is neither cut by the edge nor squeezed below its title.
    EXPECT_LE(last->geometry().right(), strip->viewport()->width());
    EXPECT_GE(last->width(), last->fontMetrics().horizontalAdvance(last->text()));
}
