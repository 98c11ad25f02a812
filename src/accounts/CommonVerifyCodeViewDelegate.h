#pragma once

// Told by the code form when its buttons are pressed.
class CommonVerifyCodeViewDelegate
{
public:
    virtual ~CommonVerifyCodeViewDelegate() = default;
    // The typed mobile number has passed the form's check.
    virtual void clickVerifyCode() = 0;
    virtual void clickNextStep() = 0;
};
