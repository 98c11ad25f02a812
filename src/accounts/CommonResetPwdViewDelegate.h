#pragma once

#include <QString>

// Told by the password form once both fields pass its checks.
class CommonResetPwdViewDelegate
{
public:
    virtual ~CommonResetPwdViewDelegate() = default;
    virtual void clickFinishWithUserPwd(const QString &password) = 0;
};
