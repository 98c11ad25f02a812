#pragma once

#include "payments/ExpensesSubCostListHeaderViewDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QRect>
#include <QString>

class QPainter;

// The header of one expense category: its name and subtotal, and a mark that
// says whether its items are shown. A tap (click) flips it and tells the delegate.
class ExpensesSubCostListHeaderView
{
public:
    static constexpr int kHeight = 44;

    QString category;
    QString fee; // lblFee, already written
    int section = 0;

    bool isSpread() const { return m_isSpread; }
    void setIsSpread(bool spread) { m_isSpread = spread; }
    void setDelegate(ExpensesSubCostListHeaderViewDelegate *delegate) { m_delegate.set(delegate); }

    // The tap: flips isSpread and tells the delegate.
    void click();
    void paint(QPainter *painter, const QRect &rect) const;

private:
    bool m_isSpread = false;
    WeakDelegate<ExpensesSubCostListHeaderViewDelegate> m_delegate;
};
