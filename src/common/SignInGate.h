#pragma once

class NewLoginViewControllerDelegate;
class NewProtocolViewControllerDelegate;
class ViewController;

// The road every subsystem takes to the sign-in and consent screens. They are
// opened by their registered names, so no screen outside the accounts needs
// their classes. A build without them opens nothing and toasts "暂无数据".
class SignInGate
{
public:
    // Presents the sign-in screen as the root of a plain navigation stack over
    // presenter. With a delegate, it is told once the user is signed in.
    static ViewController *presentSignIn(ViewController *presenter, NewLoginViewControllerDelegate *delegate = nullptr);
    // True when a user is signed in; otherwise presents the sign-in screen and returns false.
    static bool requireSignIn(ViewController *presenter, NewLoginViewControllerDelegate *delegate = nullptr);
    // Presents the consent notice the same way; the delegate hears how it ended.
    static ViewController *presentConsent(ViewController *presenter, NewProtocolViewControllerDelegate *delegate);
};
