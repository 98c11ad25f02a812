#pragma once

class SelectableButton;

// Told of every tap on a TopButtonsView button, after the selection changed.
class TopButtonsViewClickDelegate
{
public:
    virtual ~TopButtonsViewClickDelegate() = default;
    virtual void buttonsClick(SelectableButton *button) = 0;
};
