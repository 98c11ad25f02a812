#pragma once

class SelectableButton;

// Told of every tap on the drop-down bar, after the bar has updated the
// buttons: button->isSelected() says whether its panel should now be open.
class RkDropDownListViewDelegate
{
public:
    virtual ~RkDropDownListViewDelegate() = default;
    virtual void RkDropDownListViewDidSelect(SelectableButton *button) = 0;
};
