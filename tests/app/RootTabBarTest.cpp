/*
 * Tests of the root tab bar controller. They check its four tabs, each a navigation stack with its
 * own tab title, picture and first screen, and that each tab's screen is made only when that tab
 * is first shown. They also check the message centre made on request and given the badge, how
 * badge text becomes tab and app icon badges, the tab bar hiding under pushed screens, and a
 * single-hospital tab bar that is presented and then closed. Each test marks the guide seen and
 * launches before it takes the root controller from the app.
 */
#include "AppTestFixture.h"

#include "app/AreaTabBarController.h"
#include "app/BaseNavViewController.h"
#include "app/TabBarViewController.h"
#include "common/BaseViewController.h"
#include "health/MyHealthViewController.h"
#include "hospitals/MeBarViewController.h"
#include "hospitals/RegionHomeViewController.h"
#include "messages/MyMessageViewController.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/clients/AppIconBadge.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Theme.h"

#include <QTest>

namespace {

// A tap on the tab, sent through the window as the user's arrives.
void tapTab(RootTabBarController *root, int index)
{
    // The item's rect is in tab bar coordinates, so its centre is mapped into the window's before
    // the click goes to the window handle; a widget lying over the bar there would get the tap
    // instead.
    QWidget *window = root->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      root->tabBar()->mapTo(window, root->tabBar()->itemRect(index).center()));
}

// Gives null when the tab's controller is not a NavigationController, and callers use the result
// without checking.
NavigationController *stackOf(RootTabBarController *root, int index)
{
    return qobject_cast<NavigationController *>(root->viewControllers().at(index));
}

} // namespace

// Checks the tab titles, pictures and first screens, then how a new app name and a tab switch
// change the titles.
TEST_F(AppTest, TheFourTabsWithTheirStacksTitlesAndPictures)
{
    setGuideSeen();
    launch();
    RootTabBarController *root = app->rootViewController();
    ASSERT_EQ(root->viewControllers().size(), 4);
    // Each tab shown once, so that its screen is made.
    for (int i : {1, 2, 3, 0})
        tapTab(root, i);
    const QStringList tabTitles{QStringLiteral("医疗服务"), QStringLiteral("消息"), QStringLiteral("我的健康"),
                                QStringLiteral("我")};
    const QStringList screenTitles{QStringLiteral("掌上医院"), QStringLiteral("消息"), QStringLiteral("我的健康"),
                                   QStringLiteral("我")};
    const QStringList pictures{QStringLiteral("TabIconRegistrate"), QStringLiteral("TabIconInfo"),
                               QStringLiteral("TabIconHealth"), QStringLiteral("TabIconMe")};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto *nav = qobject_cast<BaseNavViewController *>(root->viewControllers().at(i));
        ASSERT_NE(nav, nullptr);
        EXPECT_EQ(nav->tabBarItem()->title(), tabTitles.at(i));
        // Only containment is checked, so any path holding the picture's name passes.
        EXPECT_TRUE(nav->tabBarItem()->imagePath().contains(pictures.at(i)));
        // The single controller is the screen made by the tap on its tab above.
        ASSERT_EQ(nav->viewControllers().size(), 1);
        EXPECT_EQ(nav->viewControllers().first()->title(), screenTitles.at(i));
    }
    auto nav = [&](int i) { return qobject_cast<NavigationController *>(root->viewControllers().at(i)); };
    EXPECT_TRUE(qobject_cast<RegionHomeViewController *>(nav(0)->topViewController()));
    // The message tab's first screen must be the very object myMessageVC returns, not a second
    // centre.
    EXPECT_EQ(nav(1)->topViewController(), root->myMessageVC());
    EXPECT_TRUE(qobject_cast<MyHealthViewController *>(nav(2)->topViewController()));
    EXPECT_TRUE(qobject_cast<MeBarViewController *>(nav(3)->topViewController()));
    EXPECT_EQ(root->tintColor(), Theme::themeColor());

    // After a new app name the home screen takes it; its tab keeps "医疗服务".
    root->setAppName(QStringLiteral("第一医院"));
    EXPECT_EQ(nav(0)->topViewController()->title(), QStringLiteral("第一医院"));
    EXPECT_EQ(root->title(), QStringLiteral("第一医院"));
    EXPECT_EQ(root->tabBar()->item(0)->title(), QStringLiteral("医疗服务"));

    // A tap on a tab gives the tab bar that stack's title.
    QTest::mouseClick(root->tabBar(), Qt::LeftButton, {}, root->tabBar()->itemRect(2).center());
    EXPECT_EQ(root->selectedIndex(), 2);
    EXPECT_EQ(root->title(), QStringLiteral("我的健康"));
}

// Health, Me and Message are tapped in that order, and the tabs not yet tapped are checked before
// each tap.
TEST_F(AppTest, ATabsScreenIsMadeWhenItsTabIsFirstShownAndOnlyThen)
{
    setGuideSeen();
    launch();
    RootTabBarController *root = app->rootViewController();
    // The home tab's screen already exists at launch, unlike the other three.
    EXPECT_EQ(stackOf(root, RootTabBarController::HomeTab)->viewControllers().size(), 1);
    struct Case
    {
        RootTabBarController::Tab tab;
        const QMetaObject *screen;
    };
    const QList<Case> cases{
        {RootTabBarController::HealthTab, &MyHealthViewController::staticMetaObject},
        {RootTabBarController::MeTab, &MeBarViewController::staticMetaObject},
        {RootTabBarController::MessageTab, &MyMessageViewController::staticMetaObject},
    };
    QList<RootTabBarController::Tab> waiting{RootTabBarController::MessageTab, RootTabBarController::HealthTab,
                                             RootTabBarController::MeTab};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen->className());
        // Each tab still waiting must have an empty stack, so a tap makes only its own tab's
        // screen and no other's.
        for (RootTabBarController::Tab tab : waiting)
            EXPECT_TRUE(stackOf(root, tab)->viewControllers().isEmpty()) << tab;
        tapTab(root, c.tab);
        waiting.removeAll(c.tab);
        // The list is copied so that after leaving and coming back it can be compared pointer for
        // pointer.
        const QList<ViewController *> made = stackOf(root, c.tab)->viewControllers();
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(made.first()->metaObject(), c.screen);
        EXPECT_TRUE(made.first()->isAppeared());
        EXPECT_FALSE(made.first()->hidesBottomBarWhenPushed());
        EXPECT_FALSE(root->isTabBarHidden());

        // Away and back: the same screen, not a second one.
        tapTab(root, RootTabBarController::HomeTab);
        tapTab(root, c.tab);
        EXPECT_EQ(stackOf(root, c.tab)->viewControllers(), made);
        EXPECT_TRUE(made.first()->isAppeared());
        tapTab(root, RootTabBarController::HomeTab);
    }
}

// A centre requested before its tab is shown goes into the message stack without selecting the tab
// or loading its view.
TEST_F(AppTest, TheMessageCentreAskedForBeforeItsTabIsShownIsMadeOnceAndHearsTheBadge)
{
    setGuideSeen();
    launch();
    RootTabBarController *root = app->rootViewController();
    // The badge is set before the centre exists, so the check at 169 shows it is handed over when
    // the centre is made.
    root->setBadge(QStringLiteral("0"));
    NavigationController *messages = stackOf(root, RootTabBarController::MessageTab);
    ASSERT_TRUE(messages->viewControllers().isEmpty());

    MyMessageViewController *centre = root->myMessageVC();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(messages->viewControllers(), QList<ViewController *>{centre});
    EXPECT_EQ(centre->badge(), QStringLiteral("0"));
    EXPECT_EQ(root->selectedIndex(), RootTabBarController::HomeTab);
    EXPECT_FALSE(centre->isViewLoaded());
    // A second request returns the same centre, so it is made only once.
    EXPECT_EQ(root->myMessageVC(), centre);

    tapTab(root, RootTabBarController::MessageTab);
    EXPECT_EQ(messages->viewControllers(), QList<ViewController *>{centre});
    EXPECT_TRUE(centre->isAppeared());
}

// Cases run in order on one launched app, and each one sets the badge afresh over the last.
TEST_F(AppTest, SetBadgeShowsOnlyANonZeroTotal)
{
    setGuideSeen();
    signIn(QStringLiteral("P1001"), {}, {});
    launch();
    RootTabBarController *root = app->rootViewController();
    struct Case
    {
        const char *name;
        QString text;
        QString tabBadge;
        int iconBadge;
    };
    const QList<Case> cases{
        {"twelve", QStringLiteral("12"), QStringLiteral("12"), 12},
        {"zero", QStringLiteral("0"), QString(), 0},
        {"three", QStringLiteral("3"), QStringLiteral("3"), 3},
        {"empty", QStringLiteral(""), QString(), 0},
        {"one", QStringLiteral("1"), QStringLiteral("1"), 1},
        {"no value", QString(), QString(), 0},
        {"twelve again", QStringLiteral("12"), QStringLiteral("12"), 12},
        {"not a number", QStringLiteral("abc"), QString(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The total the tab bar is handed is the store's: the message centre,
        // which it is passed on to, reloads from the store.
        LocalDBManager::sharedManager().updateMedicationRemind();
        // Inserts as many reminders as the case's icon badge number. For "twelve" that is 12 rows,
        // with tab badge "12" and icon 12. "0", "", a null string and "abc" insert none and expect
        // no tab badge and an icon of 0.
        for (int i = 0; i < c.iconBadge; ++i)
            LocalDBManager::sharedManager().insertMedicationRemindWithDic(
                {{QStringLiteral("message"), QStringLiteral("该吃药了")},
                 {QStringLiteral("time"), QStringLiteral("1765000000000")}});
        root->setBadge(c.text);
        EXPECT_EQ(root->badge(), c.text);
        EXPECT_EQ(root->viewControllers().at(1)->tabBarItem()->badgeValue(), c.tabBadge);
        EXPECT_EQ(root->tabBar()->badgeValue(1), c.tabBadge);
        EXPECT_EQ(AppIconBadge::shared().badgeNumber(), c.iconBadge);
        // The message centre is always told, the text as given.
        EXPECT_EQ(root->myMessageVC()->badge(), c.text);
        // Only tab 1 ever carries a badge.
        for (int other : {0, 2, 3})
            EXPECT_EQ(root->tabBar()->badgeValue(other), QString());
    }
}

// Covers a free-standing stack first, then the home tab's stack in the launched app.
TEST_F(AppTest, PushingASecondScreenHidesTheTabBar)
{
    // A stack that starts empty: the first screen is its root and keeps the bar.
    BaseNavViewController empty;
    auto *first = new BaseViewController(BaseViewController::PersonData::None);
    auto *second = new BaseViewController(BaseViewController::PersonData::None);
    empty.pushViewController(first, false);
    empty.pushViewController(second, false);
    EXPECT_FALSE(first->hidesBottomBarWhenPushed());
    EXPECT_TRUE(second->hidesBottomBarWhenPushed());

    setGuideSeen();
    launch();
    RootTabBarController *root = app->rootViewController();
    auto *home = qobject_cast<BaseNavViewController *>(root->viewControllers().at(0));
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(root->isTabBarHidden());
    auto *deeper = new BaseViewController(BaseViewController::PersonData::None);
    // Pushing onto the home stack, which holds one screen, hides the root's tab bar, and popping
    // brings it back.
    home->pushViewController(deeper, false);
    EXPECT_TRUE(root->isTabBarHidden());
    home->popViewControllerAnimated(false);
    EXPECT_FALSE(root->isTabBarHidden());
}

// A single-hospital tab bar presented over the root takes its app name as its title and its first
// screen's title.
TEST_F(AppTest, SingleHospitalTabBarClosesWhenPresented)
{
    setGuideSeen();
    launch();
    auto *single = new TabBarViewController;
    single->setAppName(QStringLiteral("第二医院"));
    app->rootViewController()->presentViewController(single, false);
    // The view is loaded before the titles are read.
    single->loadViewIfNeeded();
    EXPECT_EQ(single->title(), QStringLiteral("第二医院"));
    EXPECT_EQ(qobject_cast<NavigationController *>(single->viewControllers().at(0))->topViewController()->title(),
              QStringLiteral("第二医院"));
    EXPECT_EQ(app->rootViewController()->presentedViewController(), single);
    single->cancelAction();
    // Polled rather than checked once, so a dismissal that finishes on a later event loop turn
    // still passes.
    ASSERT_TRUE(waitUntil([&] { return app->rootViewController()->presentedViewController() == nullptr; }));
}
