/*
 * Tests the helpers BaseViewController gives its screens: alerts, confirms, timed notices,
 * pushing, presenting, and making a screen from a registered class name. Each test builds its own
 * ScreenHarness and shows PlainScreen instances, alone or in a navigation stack. It presses real
 * alert buttons through the window and then flushes, so callbacks and deletions finish before the
 * checks. The tests check that alerts are titled with the app's display name, that callbacks run
 * only while their screen lives, that the stack or presentation owns what it is given, and that a
 * screen that cannot be made ends in a toast.
 */
#include "common/BaseViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "support/ScreenHarness.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A subclass with no behaviour of its own, built with PersonData::None, so only what the base does
// is tested.
class PlainScreen : public BaseViewController
{
    Q_OBJECT
public:
    PlainScreen() : BaseViewController(PersonData::None) { }
};

// Presses the button of the newest alert as the user does.
void pressAlertButton(ScreenHarness &h, int index)
{
    // The newest alert is the last one in visibleAlerts; the test fails at once if no alert is
    // showing.
    const QList<AlertView *> shown = AlertView::visibleAlerts();
    ASSERT_FALSE(shown.isEmpty());
    QPushButton *button = shown.last()->button(index);
    ASSERT_NE(button, nullptr);
    // Taps through the window as a user would, and then flushes so the alert can close and its
    // callbacks can run.
    ScreenHarness::tapInWindow(button);
    h.flush();
}

TEST(BaseViewControllerAlerts, TitledWithTheAppAndAnsweredThroughTheWindow)
{
    struct Case
    {
        const char *name;
        bool isConfirm;
        int pressed;
        QStringList heard;
    };
    // In a confirm, button 0 is the cancel title and button 1 is the confirm title, which is why
    // "confirmed" presses 1.
    const QList<Case> cases{
        {"alert", false, 0, {"pressed"}},
        {"confirm, confirmed", true, 1, {"confirmed"}},
        {"confirm, cancelled", true, 0, {"cancelled"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case, so no alert or screen carries over into the next case.
        ScreenHarness h;
        auto *screen = new PlainScreen;
        h.showInStack(screen);
        QStringList heard;
        if (c.isConfirm)
            screen->confirm(
                QStringLiteral("确认取消？"), QStringLiteral("取消"), QStringLiteral("确定"),
                [&] { heard << QStringLiteral("confirmed"); }, [&] { heard << QStringLiteral("cancelled"); });
        else
            screen->alert(QStringLiteral("已保存"), QStringLiteral("我知道了"),
                          [&] { heard << QStringLiteral("pressed"); });
        const QString app = BundleInfo::displayName();
        // Each alert is written as title|message|buttons, with the buttons joined by commas; the
        // title is the app's display name.
        EXPECT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{c.isConfirm ? app + QStringLiteral("|确认取消？|取消,确定")
                                          : app + QStringLiteral("|已保存|我知道了")});
        pressAlertButton(h, c.pressed);
        EXPECT_EQ(heard, c.heard);
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    }
}

TEST(BaseViewControllerAlerts, CallbacksDoNotOutliveTheScreen)
{
    ScreenHarness h;
    auto *root = new PlainScreen;
    NavigationController *nav = h.showInStack(root);
    // push hands back the pushed screen, which the stack now owns.
    auto *screen = root->push(std::make_unique<PlainScreen>());
    ASSERT_NE(screen, nullptr);
    bool ran = false;
    screen->confirm(QStringLiteral("确定删除？"), QStringLiteral("取消"), QStringLiteral("确定"), [&] { ran = true; });
    // The screen is popped before the confirm button is pressed, so its callback must not run.
    nav->popViewControllerAnimated(false);
    h.flush();
    pressAlertButton(h, 1);
    EXPECT_FALSE(ran);
}

TEST(BaseViewControllerAlerts, AlertThenCloseLeavesTheScreen)
{
    ScreenHarness h;
    auto *root = new PlainScreen;
    NavigationController *nav = h.showInStack(root);
    auto *screen = root->push(std::make_unique<PlainScreen>(), false);
    // alertThenClose shows a single button; pressing it pops the screen, leaving the root on top.
    screen->alertThenClose(QStringLiteral("提交成功"));
    EXPECT_EQ(ScreenHarness::alertsWithButtons(),
              QStringList{BundleInfo::displayName() + QStringLiteral("|提交成功|确定")});
    pressAlertButton(h, 0);
    EXPECT_EQ(nav->topViewController(), root);
}

// A notice has no title and no button: it goes by itself after its seconds,
// and what follows it runs only while its screen lives.
TEST(BaseViewControllerAlerts, ANoticeGoesByItselfAndTellsOnlyALivingScreen)
{
    for (const bool screenStays : {true, false}) {
        SCOPED_TRACE(screenStays ? "the screen stays" : "the screen left");
        ScreenHarness h;
        auto *root = new PlainScreen;
        NavigationController *nav = h.showInStack(root);
        auto *screen = root->push(std::make_unique<PlainScreen>(), false);
        bool gone = false;
        // Long enough that the screen leaves first even on a loaded machine.
        screen->notice(QStringLiteral("感谢您的反馈"), 1.0, [&] { gone = true; });
        // A notice has an empty title and no buttons, so it is written as |message|.
        EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{QStringLiteral("|感谢您的反馈|")});
        if (!screenStays) {
            nav->popViewControllerAnimated(false);
            h.flush();
        }
        // Waits up to ten seconds for the notice to go away by itself.
        EXPECT_TRUE(QTest::qWaitFor([] { return ScreenHarness::alerts().isEmpty(); }, 10000));
        // The follow-up runs only when the screen is still in the stack.
        EXPECT_EQ(gone, screenStays);
    }
}

TEST(BaseViewControllerPush, TheStackOwnsWhatIsPushedAndNothingLeaksWithoutOne)
{
    ScreenHarness h;
    auto *root = new PlainScreen;
    NavigationController *nav = h.showInStack(root);
    // The QPointer turns null once the stack deletes the popped screen.
    QPointer<PlainScreen> pushed = root->push(std::make_unique<PlainScreen>());
    ASSERT_FALSE(pushed.isNull());
    EXPECT_EQ(nav->topViewController(), pushed.data());
    nav->popViewControllerAnimated(false);
    h.flush();
    EXPECT_TRUE(pushed.isNull()) << "a popped screen is deleted by its stack";
}

TEST(BaseViewControllerPush, WithoutAStackTheScreenMadeForItGoes)
{
    ScreenHarness h;
    auto *alone = new PlainScreen;
    h.show(alone);
    auto made = std::make_unique<PlainScreen>();
    QPointer<PlainScreen> orphan = made.get();
    // With no navigation stack, push returns nullptr and destroys the screen it was given, which
    // the QPointer then shows.
    EXPECT_EQ(alone->push(std::move(made)), nullptr);
    EXPECT_TRUE(orphan.isNull());
}

TEST(BaseViewControllerPush, ByRegisteredName)
{
    struct Case
    {
        const char *name;
        bool registered;
        QVariantMap properties;
        bool opens;
    };
    // The three cases are a registered class with a hosId property, a name that is not registered,
    // and a registered class given a property it does not declare.
    const QList<Case> cases{
        {"registered", true, {{QStringLiteral("hosId"), QStringLiteral("H1")}}, true},
        {"not in this build", false, {}, false},
        {"a property the class lacks", true, {{QStringLiteral("hosIdd"), QStringLiteral("H1")}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        const QString className = c.registered ? QStringLiteral("PushedByNameViewController")
                                               : QStringLiteral("NotInThisBuildViewController");
        if (c.registered)
            ScreenHarness::registerFakeScreen(className, {QStringLiteral("hosId")});
        auto *root = new PlainScreen;
        NavigationController *nav = h.showInStack(root);
        // pushScreen makes the class by name, sets the given properties and the title, and pushes
        // it.
        ViewController *pushed = root->pushScreen(className, c.properties, QStringLiteral("详情"));
        h.flush();
        EXPECT_EQ(pushed != nullptr, c.opens);
        EXPECT_EQ(nav->viewControllers().size(), c.opens ? 2 : 1);
        if (c.opens) {
            EXPECT_EQ(pushed->title(), QStringLiteral("详情"));
            EXPECT_EQ(pushed->property("hosId").toString(), QStringLiteral("H1"));
            EXPECT_TRUE(h.toasts().isEmpty());
        } else {
            // Every failure ends in the same toast and leaves only the root in the stack.
            EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("暂无数据")});
        }
    }
}

TEST(BaseViewControllerPresent, InItsOwnStackOwnedByThePresentation)
{
    ScreenHarness h;
    auto *root = new PlainScreen;
    h.showInStack(root);
    // present puts the screen at the root of a navigation stack of its own.
    QPointer<PlainScreen> presented = root->present(std::make_unique<PlainScreen>(), false);
    h.flush();
    ASSERT_FALSE(presented.isNull());
    EXPECT_EQ(h.presentedRoot(), presented.data());
    ASSERT_NE(presented->navigationController(), nullptr) << "the root of a plain stack of its own";
    EXPECT_EQ(presented->navigationController()->viewControllers(), QList<ViewController *>{presented.data()});
    presented->dismissViewControllerAnimated(false);
    h.flush();
    EXPECT_TRUE(presented.isNull()) << "a dismissed screen is deleted by its presentation";
    // A null unique_ptr presents nothing and returns nullptr.
    EXPECT_EQ(root->present(std::unique_ptr<PlainScreen>()), nullptr);
    EXPECT_EQ(h.presentedRoot(), nullptr);
}

TEST(BaseViewControllerPush, MakeScreenToastsWhenTheClassMakesNothing)
{
    ScreenHarness h;
    auto *root = new PlainScreen;
    h.showInStack(root);
    ScreenHarness::registerFakeScreen(QStringLiteral("SwitchedOffViewController"));
    // Registered but switched off, so the class exists yet makes no screen, and makeScreen toasts.
    ScreenHarness::switchOff(QStringLiteral("SwitchedOffViewController"));
    EXPECT_EQ(root->makeScreen(QStringLiteral("SwitchedOffViewController")), nullptr);
    EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("暂无数据")});
}

} // namespace

#include "BaseViewControllerTest.moc"
