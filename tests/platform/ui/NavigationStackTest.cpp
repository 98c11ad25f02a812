/*
 * Checks the navigation stack together with its bar and an enclosing tab bar. It covers which
 * screens hide the tab bar, how the back button is labelled and replaced by left items, and that
 * bar buttons and custom views live as long as they are needed and go with their screen. It also
 * checks that a hidden bar gives its height to the screen, that a screen deleted from outside
 * leaves the stack, and how popping to an index is clamped.
 */
#include "RecordingScreen.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBarController.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Returns a new screen with no parent, titled for the later checks on the title label and the
// stack's order.
ViewController *screen(const QString &title)
{
    auto *vc = new ViewController;
    vc->setTitle(title);
    return vc;
}

TEST(NavigationStack, ScreensAboveTheRootHideTheTabBar)
{
    auto *root = screen(QStringLiteral("首页"));
    auto *nav = new NavigationController(root);
    TabBarController tabs;
    tabs.setViewControllers({nav, new NavigationController(screen(QStringLiteral("消息")))});
    tabs.show();
    EXPECT_FALSE(tabs.isTabBarHidden());
    EXPECT_FALSE(root->hidesBottomBarWhenPushed());

    auto *second = screen(QStringLiteral("second"));
    // Pushing marks the pushed screen to hide the bottom bar while the root stays unmarked, so the
    // tab bar shows only while this tab is at its root.
    nav->pushViewController(second);
    EXPECT_TRUE(second->hidesBottomBarWhenPushed());
    EXPECT_TRUE(tabs.isTabBarHidden());
    nav->pushViewController(screen(QStringLiteral("third")));
    EXPECT_TRUE(tabs.isTabBarHidden());

    tabs.setSelectedIndex(1);
    EXPECT_FALSE(tabs.isTabBarHidden()) << "the other tab shows only its root";
    tabs.setSelectedIndex(0);
    EXPECT_TRUE(tabs.isTabBarHidden());

    nav->popViewControllerAnimated(false);
    EXPECT_TRUE(tabs.isTabBarHidden());
    nav->popViewControllerAnimated(false);
    EXPECT_FALSE(tabs.isTabBarHidden());
}

TEST(NavigationStack, BackButtonIsLabelledByTheScreenBelow)
{
    struct Case
    {
        const char *name;
        std::function<void(ViewController *below)> prepare;
        QString expectedText;
    };
    // The label comes from the screen below: its back item's title if it has a back item, even an
    // empty title, which leaves the arrow alone; otherwise its own title; otherwise
    // NavigationBar::defaultBackTitle().
    const QList<Case> cases{
        {"back item with empty title shows the arrow alone",
         [](ViewController *below) { below->navigationItem()->setBackBarButtonItem(new BarButtonItem(QString(""))); },
         QString()},
        {"back item title wins over the screen title",
         [](ViewController *below) {
             below->navigationItem()->setBackBarButtonItem(new BarButtonItem(QStringLiteral("上一步")));
         },
         QStringLiteral("上一步")},
        {"without a back item the title shows", [](ViewController *) {}, QStringLiteral("首页")},
        {"without any title the platform's word shows", [](ViewController *below) { below->setTitle(QString()); },
         NavigationBar::defaultBackTitle()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *below = screen(QStringLiteral("首页"));
        NavigationController nav(below);
        nav.show();
        QToolButton *back = nav.navigationBar()->backButton();
        EXPECT_FALSE(back->isVisibleTo(&nav)) << "a root has no back button";

        c.prepare(below);
        nav.pushViewController(screen(QStringLiteral("详情")));
        EXPECT_TRUE(back->isVisibleTo(&nav));
        EXPECT_EQ(back->text(), c.expectedText);
        EXPECT_FALSE(back->icon().isNull()) << "the arrow picture is there";
        // The button is icon-only exactly when the expected label is empty.
        EXPECT_EQ(back->toolButtonStyle() == Qt::ToolButtonIconOnly, c.expectedText.isEmpty());
        EXPECT_EQ(nav.navigationBar()->titleLabel()->text(), QStringLiteral("详情"));
    }
}

TEST(NavigationStack, BackButtonPopsAndLeftItemsReplaceIt)
{
    auto *root = screen(QStringLiteral("root"));
    NavigationController nav(root);
    nav.show();
    auto *pushed = screen(QStringLiteral("pushed"));
    nav.pushViewController(pushed);

    // The plain back button pops to the screen below.
    QTest::mouseClick(nav.navigationBar()->backButton(), Qt::LeftButton);
    EXPECT_EQ(nav.topViewController(), root);

    auto *custom = screen(QStringLiteral("custom"));
    auto *cancel = new BarButtonItem(QStringLiteral("取消"));
    QSignalSpy triggered(cancel, &BarButtonItem::triggered);
    custom->navigationItem()->setLeftBarButtonItem(cancel);
    nav.pushViewController(custom);
    // A left item takes the back button's place, and clicking it only emits triggered; the stack
    // stays as it is.
    EXPECT_FALSE(nav.navigationBar()->backButton()->isVisibleTo(&nav));
    QAbstractButton *button = nav.navigationBar()->buttonForItem(cancel);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << "shown at once, not on a later turn of the event loop";
    EXPECT_EQ(button->text(), QStringLiteral("取消"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(nav.topViewController(), custom) << "the item's own action decides";

    // Changing the item's enabled state or the screen's title after the push shows up on the bar
    // directly.
    cancel->setEnabled(false);
    button = nav.navigationBar()->buttonForItem(cancel);
    EXPECT_FALSE(button->isEnabled());
    custom->setTitle(QStringLiteral("renamed"));
    EXPECT_EQ(nav.navigationBar()->titleLabel()->text(), QStringLiteral("renamed"));
}

TEST(NavigationStack, ABarButtonThatChangesTheStackOutlivesItsOwnClick)
{
    auto *root = screen(QStringLiteral("root"));
    NavigationController nav(root);
    nav.show();
    auto *order = screen(QStringLiteral("order"));
    auto *back = new BarButtonItem(QStringLiteral("返回"));
    order->navigationItem()->setLeftBarButtonItem(back);
    nav.pushViewController(order);
    QPointer<QAbstractButton> button = nav.navigationBar()->buttonForItem(back);
    ASSERT_TRUE(button);
    bool aliveAfterPush = false;
    // The handler pushes a screen, which replaces the bar's buttons while the old button is still
    // inside its own click; the QPointer shows whether it was deleted at that moment or only
    // later, once the event loop runs.
    QObject::connect(back, &BarButtonItem::triggered, &nav, [&] {
        nav.pushViewController(screen(QStringLiteral("records")), false);
        aliveAfterPush = !button.isNull();
    });

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(aliveAfterPush) << "the click was still being delivered to it";
    EXPECT_EQ(nav.topViewController()->title(), QStringLiteral("records"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.isNull(); }, 1000)) << "gone once the click has ended";
}

TEST(NavigationStack, CustomViewItemsSurviveBeingCoveredAndGoWithTheirScreen)
{
    auto *searchScreen = screen(QString());
    QPointer<QLineEdit> field = new QLineEdit;
    searchScreen->navigationItem()->setLeftBarButtonItem(BarButtonItem::withCustomView(field));
    NavigationController nav(searchScreen);
    nav.show();
    // The custom view is a child of the bar while its screen is on top; covering the screen takes
    // the view off the bar without deleting it, and popping puts it back, visible.
    EXPECT_TRUE(nav.navigationBar()->isAncestorOf(field));

    nav.pushViewController(screen(QStringLiteral("result")));
    ASSERT_FALSE(field.isNull());
    EXPECT_FALSE(nav.navigationBar()->isAncestorOf(field));
    nav.popViewControllerAnimated(false);
    EXPECT_TRUE(nav.navigationBar()->isAncestorOf(field));
    EXPECT_TRUE(field->isVisibleTo(&nav));

    // Replacing the stack drops the search screen, and once deferred deletes run, its custom view
    // is gone with it.
    nav.setViewControllers({screen(QStringLiteral("other"))});
    flushDeferredDeletes();
    EXPECT_TRUE(field.isNull());
}

TEST(NavigationStack, NavigationBarCanBeHidden)
{
    NavigationController nav(screen(QStringLiteral("web")));
    nav.resize(375, 600);
    nav.show();
    ViewController *top = nav.topViewController();
    const int withBar = top->height();
    nav.setNavigationBarHidden(true, false);
    EXPECT_TRUE(nav.isNavigationBarHidden());
    // Lets the layout settle so the screen's new height can be read; it grows by exactly
    // barHeight().
    QCoreApplication::processEvents();
    EXPECT_EQ(top->height(), withBar + NavigationBar::barHeight()) << "the screen takes the bar's room";
}

TEST(NavigationStack, ScreenDeletedFromOutsideLeavesTheStack)
{
    auto *root = screen(QStringLiteral("root"));
    NavigationController nav(root);
    auto *pushed = screen(QStringLiteral("pushed"));
    nav.pushViewController(pushed);
    QSignalSpy changed(&nav, &NavigationController::viewControllersChanged);
    // Deleting a pushed screen directly removes it from the stack, emits viewControllersChanged
    // once and puts the root's title back on the bar.
    delete pushed;
    EXPECT_EQ(nav.viewControllers(), QList<ViewController *>{root});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(nav.navigationBar()->titleLabel()->text(), QStringLiteral("root"));
}

// The stack holds screens titled 0 to 3. Index 1 keeps 0 and 1 and pops 2; index 0 and negative
// indices keep only the root and pop 3; index 3 or beyond pops nothing.
TEST(NavigationStack, PopsToAnIndexClampedToTheStack)
{
    struct Case
    {
        qsizetype index;
        QStringList left;
        int popped;
    } cases[] = {
        {1, {"0", "1"}, 2}, {0, {"0"}, 3}, {-4, {"0"}, 3}, {3, {"0", "1", "2", "3"}, 0}, {99, {"0", "1", "2", "3"}, 0},
    };
    for (const Case &c : cases) {
        NavigationController nav(screen(QStringLiteral("0")));
        for (const char *title : {"1", "2", "3"})
            nav.pushViewController(screen(QLatin1String(title)), false);
        const QList<ViewController *> popped = nav.popToViewControllerAtIndex(c.index, false);
        QStringList left;
        for (ViewController *vc : nav.viewControllers())
            left << vc->title();
        EXPECT_EQ(left, c.left) << c.index;
        EXPECT_EQ(popped.size(), c.popped) << c.index;
        EXPECT_EQ(nav.navigationBar()->titleLabel()->text(), c.left.last());
    }
    NavigationController empty;
    // An empty controller returns no popped screens for index 0.
    EXPECT_TRUE(empty.popToViewControllerAtIndex(0).isEmpty());
}

} // namespace
