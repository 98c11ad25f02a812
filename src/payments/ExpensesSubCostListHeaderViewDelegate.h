#pragma once

// Told when a category header of an expense sheet is opened or closed.
class ExpensesSubCostListHeaderViewDelegate
{
public:
    virtual ~ExpensesSubCostListHeaderViewDelegate() = default;
    virtual void expensesSubCostListHeaderViewDidClick(bool isSpread, int section) = 0;
};
