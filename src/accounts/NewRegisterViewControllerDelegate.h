#pragma once

#include <QString>

// Told by sign-up (and by setting a password) so that the new user signs in at once.
class NewRegisterViewControllerDelegate
{
public:
    virtual ~NewRegisterViewControllerDelegate() = default;
    virtual void loginAfterRegisterWithUser(const QString &user, const QString &pwd) = 0;
};
