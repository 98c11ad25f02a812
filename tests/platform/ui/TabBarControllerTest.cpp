/*
 * Tests TabBarController over four navigation stacks: per-tab badges, selection by code versus by
 * tap, delegate calls and the painted tint. Tabs builds and shows the controller so the bar has
 * laid-out item rects to click and grab. RecordingDelegate records each call and the selected
 * index at that moment, to show the delegate is told only after a tap and after the selection
 * changed.
 */
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarControllerDelegate.h"
#include "platform/ui/TabBarItem.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RecordingDelegate : TabBarControllerDelegate
{
    void tabBarController(TabBarController *tabs, ViewController *vc) override
    {
        selections.append(vc);
        seenIndex = tabs->selectedIndex();
    }
    QList<ViewController *> selections;
    int seenIndex = -1;
};

struct Tabs
{
    // Four titled stacks, each around a bare ViewController with the same icon, shown at 375×600.
    Tabs()
    {
        const QStringList titles{QStringLiteral("医疗服务"), QStringLiteral("消息"), QStringLiteral("我的健康"),
                                 QStringLiteral("我")};
        QList<ViewController *> stacks;
        for (const QString &title : titles) {
            auto *nav = new NavigationController(new ViewController);
            nav->tabBarItem()->setTitle(title);
            nav->tabBarItem()->setImagePath(QStringLiteral(":/images/TabIconInfo.svg"));
            stacks.append(nav);
        }
        controller.setViewControllers(stacks);
        controller.resize(375, 600);
        controller.show();
    }
    TabBarController controller;
};

TEST(TabBarController, BadgesAreSetAndClearedPerTab)
{
    Tabs tabs;
    TabBar *bar = tabs.controller.tabBar();
    ViewController *messages = tabs.controller.viewControllers().at(1);
    messages->tabBarItem()->setBadgeValue(QStringLiteral("12"));
    EXPECT_EQ(bar->badgeValue(1), QStringLiteral("12"));
    EXPECT_EQ(bar->badgeValue(0), QString());
    messages->tabBarItem()->setBadgeValue(QString());
    EXPECT_EQ(bar->badgeValue(1), QString());
    // An index with no tab reads as an empty badge.
    EXPECT_EQ(bar->badgeValue(7), QString()) << "no such tab";
}

TEST(TabBarController, TapSelectsAndTellsTheDelegateButCodeSelectionDoesNot)
{
    Tabs tabs;
    RecordingDelegate delegate;
    tabs.controller.setDelegate(&delegate);
    QSignalSpy selected(&tabs.controller, &TabBarController::didSelectViewController);
    EXPECT_EQ(tabs.controller.selectedIndex(), 0);

    // Selection from code changes the index but must not call the delegate.
    tabs.controller.setSelectedIndex(1);
    EXPECT_EQ(tabs.controller.selectedIndex(), 1);
    EXPECT_TRUE(delegate.selections.isEmpty());

    TabBar *bar = tabs.controller.tabBar();
    // A click at the centre of item 2's rect takes the tap path.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(2).center());
    EXPECT_EQ(tabs.controller.selectedIndex(), 2);
    ASSERT_EQ(delegate.selections.size(), 1);
    EXPECT_EQ(delegate.selections.first(), tabs.controller.viewControllers().at(2));
    EXPECT_EQ(delegate.seenIndex, 2) << "told after the selection changed";
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(bar->selectedIndex(), 2);

    tabs.controller.setSelectedIndex(9);
    EXPECT_EQ(tabs.controller.selectedIndex(), 2) << "out of range is ignored";
}

TEST(TabBarController, DeletedDelegateIsNotCalled)
{
    // Calling this after the delete adds a failure, so the click below proves a deleted delegate
    // is skipped.
    struct ObjectDelegate : QObject, TabBarControllerDelegate
    {
        void tabBarController(TabBarController *, ViewController *) override
        {
            ADD_FAILURE() << "deleted delegate called";
        }
    };
    Tabs tabs;
    auto *delegate = new ObjectDelegate;
    tabs.controller.setDelegate(delegate);
    delete delegate;
    TabBar *bar = tabs.controller.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(3).center());
    EXPECT_EQ(tabs.controller.selectedIndex(), 3);
}

TEST(TabBarController, SelectedTabPaintsInTheTintColour)
{
    Tabs tabs;
    tabs.controller.setTintColor(QColor(0, 156, 207));
    const QImage picture = tabs.controller.tabBar()->grab().toImage();
    // Scans every pixel of an area for an exact colour match; tab 0 is selected by default, so
    // only its rect should hold the tint.
    auto hasColour = [&](const QRect &area, const QColor &colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const TabBar *bar = tabs.controller.tabBar();
    EXPECT_TRUE(hasColour(bar->itemRect(0), QColor(0, 156, 207)));
    EXPECT_FALSE(hasColour(bar->itemRect(1), QColor(0, 156, 207)));
}

} // namespace
