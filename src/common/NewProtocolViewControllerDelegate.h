#pragma once

// Told how the consent screen ended, after it has closed.
class NewProtocolViewControllerDelegate
{
public:
    virtual ~NewProtocolViewControllerDelegate() = default;
    virtual void newProtocolDisagreeThenLogout() = 0;
    // The service has recorded the consent. Screens that only care about a
    // refusal leave this as it is.
    virtual void newProtocolAgree() { }
};
