#pragma once

// Told by the account settings when the user has been signed out.
class AccountSetViewControllerDelegate
{
public:
    virtual ~AccountSetViewControllerDelegate() = default;
    // After every sign-out from the account settings.
    virtual void logoutThenReLogin() = 0;
    // After a password change, before the sign-out that follows it.
    virtual void changePwdThenReLogin() = 0;
};
