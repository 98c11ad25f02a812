#pragma once

// Told when the contact pop-up closes.
class ContactServiceViewDelegate
{
public:
    virtual ~ContactServiceViewDelegate() = default;
    virtual void close() = 0;
};
