/*
 * Opens the sign-in and consent screens by looking up their registered class names. The caller's
 * delegate is attached to the new screen before it is presented. requireSignIn checks the session
 * first and opens sign-in only when nobody is signed in.
 */
#include "common/SignInGate.h"

#include "common/BaseViewController.h"
#include "common/NewLoginViewControllerDelegate.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "core/Session.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Toast.h"
#include "platform/ui/ViewController.h"

namespace {

template <typename Delegate>
ViewController *presentByName(ViewController *presenter, const QString &className, Delegate *delegate)
{
    // The registry gives null for an unknown name; then the presenter shows a toast and nothing is
    // presented.
    std::unique_ptr<ViewController> screen(ScreenRegistry::shared().create(className));
    if (!screen) {
        Toast::showDetail(presenter, QStringLiteral("暂无数据"));
        return nullptr;
    }
    // The delegate is set before presenting, and the unique_ptr hands the screen's ownership to
    // presentOwned.
    setDelegateOf<Delegate>(screen.get(), delegate);
    return BaseViewController::presentOwned(presenter, std::move(screen));
}

} // namespace

ViewController *SignInGate::presentSignIn(ViewController *presenter, NewLoginViewControllerDelegate *delegate)
{
    return presentByName(presenter, QStringLiteral("NewLoginViewController"), delegate);
}

bool SignInGate::requireSignIn(ViewController *presenter, NewLoginViewControllerDelegate *delegate)
{
    if (Session::isSignedIn())
        return true;
    presentSignIn(presenter, delegate);
    // False although the sign-in screen is now showing; a later sign-in is reported only through
    // the delegate, if one was given.
    return false;
}

ViewController *SignInGate::presentConsent(ViewController *presenter, NewProtocolViewControllerDelegate *delegate)
{
    return presentByName(presenter, QStringLiteral("NewProtocolViewController"), delegate);
}
