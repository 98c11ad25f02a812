/*
 * Checks that SignInGate opens the sign-in and consent screens by the names registered in
 * ScreenRegistry and hands each one the delegate it was given. Each test builds a ScreenHarness,
 * registers the SignInStandIn and ConsentStandIn factories, shows an AskingHome and passes it to
 * the gate as both presenter and delegate. The gate's return value is read at once, but the
 * harness's flush() has to run before the presented root and the toasts are read.
 */
#include "common/NewLoginViewControllerDelegate.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "common/SignInGate.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/ViewController.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for the accounts' sign-in and consent screens: what the gate
// opens by name, with the delegate it hands them.
class SignInStandIn : public ViewController, public DelegateHolder<NewLoginViewControllerDelegate>
{
};
class ConsentStandIn : public ViewController, public DelegateHolder<NewProtocolViewControllerDelegate>
{
};

// AskingHome's delegate methods do nothing because the tests only compare delegate pointers and
// never call them.
class AskingHome : public ViewController,
                   public NewLoginViewControllerDelegate,
                   public NewProtocolViewControllerDelegate
{
public:
    void loginCompleteThenPushNextViewcontroller() override { }
    void newProtocolDisagreeThenLogout() override { }
};

void registerStandIns()
{
    ScreenRegistry::shared().registerScreen(QStringLiteral("NewLoginViewController"), [] { return new SignInStandIn; });
    ScreenRegistry::shared().registerScreen(QStringLiteral("NewProtocolViewController"),
                                            [] { return new ConsentStandIn; });
}

TEST(SignInGateTest, RequiresSignInOnlyOfASignedOutPersonAndHandsTheScreenItsDelegate)
{
    // Each row gives the expected return of requireSignIn, whether a SignInStandIn ends up
    // presented, and the toasts shown. Signed in is allowed with nothing shown. Signed out is
    // refused while the sign-in screen opens. Signed out with a null factory is refused and shows
    // one toast instead.
    struct Case
    {
        const char *name;
        bool signedIn;
        bool built; // the build has a sign-in screen
        bool allowed;
        bool presented;
        QStringList toasts;
    };
    for (const Case &c :
         {Case{"signed in", true, true, true, false, {}}, Case{"signed out", false, true, false, true, {}},
          Case{"signed out, no sign-in screen", false, false, false, false, {"暂无数据"}}}) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        registerStandIns();
        // This is registered after registerStandIns, so the factory that builds nothing is the one
        // the gate finds under the sign-in name.
        if (!c.built)
            ScreenRegistry::shared().registerScreen(QStringLiteral("NewLoginViewController"),
                                                    []() -> ViewController * { return nullptr; });
        if (c.signedIn)
            ScreenHarness::signIn();
        auto *home = new AskingHome;
        h.show(home);

        EXPECT_EQ(SignInGate::requireSignIn(home, home), c.allowed);
        h.flush();

        auto *shown = dynamic_cast<SignInStandIn *>(h.presentedRoot());
        EXPECT_EQ(shown != nullptr, c.presented);
        if (shown) {
            // The static_cast matters because AskingHome has two delegate bases, so its
            // NewLoginViewControllerDelegate subobject need not share the object's address.
            EXPECT_EQ(shown->delegate(), static_cast<NewLoginViewControllerDelegate *>(home));
        }
        EXPECT_EQ(h.toasts(), c.toasts);
    }
}

TEST(SignInGateTest, PresentsTheConsentNoticeWithItsDelegate)
{
    ScreenHarness h;
    registerStandIns();
    auto *home = new AskingHome;
    h.show(home);

    ViewController *consent = SignInGate::presentConsent(home, home);
    h.flush();

    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(h.presentedRoot(), consent);
    auto *standIn = dynamic_cast<ConsentStandIn *>(consent);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->delegate(), static_cast<NewProtocolViewControllerDelegate *>(home));
}

} // namespace
