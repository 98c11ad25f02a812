#pragma once

class ActionSheet;

// Told which button closed an action sheet.
class ActionSheetDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void actionSheet(ActionSheet *actionSheet, int buttonIndex) = 0;
};
