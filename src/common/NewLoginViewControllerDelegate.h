#pragma once

// Told once a user has signed in and owes no further consent.
class NewLoginViewControllerDelegate
{
public:
    virtual ~NewLoginViewControllerDelegate() = default;
    virtual void loginCompleteThenPushNextViewcontroller() = 0;
};
