/*
 * Drives NavigationController, TabBarController, AppWindow and presentation through
 * RecordingScreen, which appends "name:event" entries to a shared log, and compares that log with
 * the expected order of calls. The tests show that a screen loads only when it is first shown.
 * They show that the will-calls of the outgoing and incoming screens come before both did-calls.
 * Screens that are popped or dismissed are checked for deletion only after deferred deletes are
 * flushed. The last tests show FindCurrentViewController following presented stacks, tabs and the
 * tops of navigation stacks.
 */
#include "RecordingScreen.h"

#include "platform/ui/AppWindow.h"
#include "platform/ui/FindCurrentViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Turns string literals into a QStringList, so EXPECT_EQ can compare the expected calls with the
// log directly.
QStringList calls(std::initializer_list<const char *> entries)
{
    QStringList list;
    for (const char *entry : entries)
        list.append(QString::fromUtf8(entry));
    return list;
}

TEST(ViewControllerLifecycle, PushAndPopOrderTheCallsAndReleaseThePoppedScreen)
{
    QStringList log;
    auto *a = new RecordingScreen(QStringLiteral("A"), &log);
    NavigationController nav(a);
    nav.show();
    EXPECT_EQ(log, calls({"A:load", "A:willAppear", "A:didAppear"}));

    log.clear();
    // The QPointer lets the test see B's deletion: it reads null once B is gone.
    QPointer<RecordingScreen> b = new RecordingScreen(QStringLiteral("B"), &log);
    nav.pushViewController(b, true);
    // B loads first, before any appearance call. Then A's willDisappear comes before B's
    // willAppear, and both did-calls follow in the same order.
    EXPECT_EQ(log, calls({"B:load", "A:willDisappear", "B:willAppear", "A:didDisappear", "B:didAppear"}));
    EXPECT_TRUE(b->loadedInNavigation);
    EXPECT_EQ(nav.topViewController(), b.data());

    log.clear();
    EXPECT_EQ(nav.popViewControllerAnimated(true), b.data());
    EXPECT_EQ(log, calls({"B:willDisappear", "A:willAppear", "B:didDisappear", "A:didAppear"}));
    EXPECT_EQ(nav.viewControllers(), QList<ViewController *>{a});
    // Deletion of the popped screen is checked only after deferred deletes have run.
    flushDeferredDeletes();
    EXPECT_TRUE(b.isNull());

    log.clear();
    // With only the root left, the pop returns null and sends no calls, so the stack never
    // empties.
    EXPECT_EQ(nav.popViewControllerAnimated(true), nullptr) << "the root stays";
    EXPECT_TRUE(log.isEmpty());
}

TEST(ViewControllerLifecycle, LoadsOnceAndOnlyTellsTheScreenThatIsShown)
{
    QStringList log;
    auto *a = new RecordingScreen(QStringLiteral("A"), &log);
    auto *b = new RecordingScreen(QStringLiteral("B"), &log);
    NavigationController nav(a);
    // Pushing before the stack is shown records nothing. Loading waits until show.
    nav.pushViewController(b, false);
    EXPECT_TRUE(log.isEmpty()) << "nothing loads before the stack is shown";

    nav.show();
    nav.hide();
    nav.show();
    // Only the top screen, B, gets calls. Hiding and showing again repeats the appear and
    // disappear calls, but load happens only once.
    EXPECT_EQ(log, calls({"B:load", "B:willAppear", "B:didAppear", "B:willDisappear", "B:didDisappear", "B:willAppear",
                          "B:didAppear"}));
    EXPECT_FALSE(a->isViewLoaded()) << "the covered root loads only when it is shown";
}

TEST(ViewControllerLifecycle, PopToRootSkipsTheScreensInBetween)
{
    QStringList log;
    auto *a = new RecordingScreen(QStringLiteral("A"), &log);
    NavigationController nav(a);
    nav.show();
    QPointer<ViewController> b = new RecordingScreen(QStringLiteral("B"), &log);
    QPointer<ViewController> c = new RecordingScreen(QStringLiteral("C"), &log);
    nav.pushViewController(b);
    nav.pushViewController(c);

    log.clear();
    // The popped screens come back bottom to top, B then C. B was already covered, so only C and
    // the root A get appearance calls.
    const QList<ViewController *> popped = nav.popToRootViewControllerAnimated(true);
    EXPECT_EQ(popped, (QList<ViewController *>{b.data(), c.data()}));
    EXPECT_EQ(log, calls({"C:willDisappear", "A:willAppear", "C:didDisappear", "A:didAppear"}));
    flushDeferredDeletes();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
}

TEST(ViewControllerLifecycle, TabSwitchLoadsTheNewTabLazily)
{
    QStringList log;
    auto *home = new RecordingScreen(QStringLiteral("home"), &log);
    auto *messages = new RecordingScreen(QStringLiteral("messages"), &log);
    auto *tabs = new TabBarController;
    // Each tab wraps its screen in its own NavigationController. When the window shows, only the
    // first tab's screen loads.
    tabs->setViewControllers({new NavigationController(home), new NavigationController(messages)});
    AppWindow window;
    window.setRootViewController(tabs);
    window.show();
    EXPECT_EQ(log, calls({"home:load", "home:willAppear", "home:didAppear"}));
    EXPECT_TRUE(home->loadedInTabs);

    log.clear();
    // Switching tabs loads the new tab's screen, then follows the same interleaved order as a
    // push.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(log, calls({"messages:load", "home:willDisappear", "messages:willAppear", "home:didDisappear",
                          "messages:didAppear"}));
    EXPECT_EQ(qobject_cast<NavigationController *>(tabs->selectedViewController())->topViewController(), messages);
}

TEST(ViewControllerLifecycle, PresentedStackCoversTheWindowUntilDismissed)
{
    QStringList log;
    auto *home = new RecordingScreen(QStringLiteral("home"), &log);
    auto *tabs = new TabBarController;
    tabs->setViewControllers({new NavigationController(home)});
    AppWindow window;
    window.setRootViewController(tabs);
    window.makeKeyAndVisible();

    log.clear();
    auto *signIn = new RecordingScreen(QStringLiteral("signIn"), &log);
    QPointer<NavigationController> signInStack = new NavigationController(signIn);
    bool completed = false;
    // The completion has already run when presentViewController returns here, as the check on
    // completed right after shows.
    home->presentViewController(signInStack, true, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(log, calls({"signIn:load", "home:willDisappear", "signIn:willAppear", "home:didDisappear",
                          "signIn:didAppear"}));
    EXPECT_EQ(home->presentedViewController(), signInStack.data());
    // The presenting controller reported is the tab controller that holds home, not home itself.
    EXPECT_EQ(signIn->presentingViewController(), tabs);
    // The presented stack is sized to cover the whole window.
    EXPECT_EQ(signInStack->geometry(), window.rect());
    EXPECT_EQ(FindCurrentViewController::findBestViewController(tabs), signIn);
    EXPECT_EQ(FindCurrentViewController::currentViewController(), signIn);
    EXPECT_EQ(signIn->navigationController(), signInStack.data());
    // Inside the presented stack there is no tab controller above sign-in.
    EXPECT_EQ(signIn->tabBarController(), nullptr);

    log.clear();
    // A dismiss called from inside the presented stack closes the stack that home presented. Home
    // then appears again.
    signIn->dismissViewControllerAnimated(true); // from inside the presented stack
    EXPECT_EQ(log, calls({"signIn:willDisappear", "home:willAppear", "signIn:didDisappear", "home:didAppear"}));
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_EQ(FindCurrentViewController::currentViewController(), home);
    flushDeferredDeletes();
    EXPECT_TRUE(signInStack.isNull());
}

TEST(ViewControllerLifecycle, PresentationFromAScreenThatJustAppearedFinishes)
{
    // A screen that asks for sign-in when it appears, as the me tab does.
    class AsksOnAppear : public RecordingScreen
    {
    public:
        using RecordingScreen::RecordingScreen;
        // Presents sign-in from inside viewDidAppear, after the base call has logged didAppear.
        // The check on presented stops a second presentation each later time me appears.
        void viewDidAppear(bool animated) override
        {
            RecordingScreen::viewDidAppear(animated);
            if (presented)
                return;
            presented = new RecordingScreen(QStringLiteral("signIn"), log);
            presentViewController(presented);
        }
        // The test sets log after construction, and the sign-in screen made above writes its
        // entries to this log.
        QStringList *log = nullptr;
        RecordingScreen *presented = nullptr;
    };
    QStringList log;
    auto *me = new AsksOnAppear(QStringLiteral("me"), &log);
    me->log = &log;
    NavigationController nav(me);
    nav.show();
    // A presentation started during didAppear still completes: me's didAppear is followed by
    // sign-in loading, then the usual interleaved disappear and appear calls.
    EXPECT_EQ(log, calls({"me:load", "me:willAppear", "me:didAppear", "signIn:load", "me:willDisappear",
                          "signIn:willAppear", "me:didDisappear", "signIn:didAppear"}));
    EXPECT_EQ(me->appearance(), ViewController::Appearance::Disappeared);
    EXPECT_TRUE(me->presented->isAppeared());
}

TEST(ViewControllerLifecycle, FindBestFollowsStacksAndTabs)
{
    auto *top = new ViewController;
    auto *nav = new NavigationController(new ViewController);
    nav->pushViewController(top);
    TabBarController tabs;
    // With no tabs yet, the search stops at the tab controller itself. An empty navigation
    // controller is likewise returned as it is.
    EXPECT_EQ(FindCurrentViewController::findBestViewController(&tabs), &tabs) << "no tabs yet";
    tabs.setViewControllers({nav});
    // Once a tab is set, the search goes into its navigation stack and returns the screen pushed
    // on top.
    EXPECT_EQ(FindCurrentViewController::findBestViewController(&tabs), top);
    NavigationController empty;
    EXPECT_EQ(FindCurrentViewController::findBestViewController(&empty), &empty);
}

} // namespace
