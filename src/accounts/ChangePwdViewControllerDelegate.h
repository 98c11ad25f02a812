#pragma once

// Told by the password screen once the new password is set.
class ChangePwdViewControllerDelegate
{
public:
    virtual ~ChangePwdViewControllerDelegate() = default;
    virtual void changePwdSuccessThenLogout() = 0;
};
