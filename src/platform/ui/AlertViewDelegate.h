#pragma once

class AlertView;

// Told which button closed an alert.
class AlertViewDelegate
{
public:
    virtual ~AlertViewDelegate() = default;
    virtual void alertView(AlertView *alertView, int buttonIndex) = 0;
};
