#pragma once

// Told which row of a PopOverContentViewController was chosen. Optional:
// the default does nothing.
class PopOverDelegate
{
public:
    virtual ~PopOverDelegate() = default;
    virtual void OnSelectedItemChanged(int row) { (void)row; }
};
