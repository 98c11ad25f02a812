#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The count row after a category's items.
class ExpensesSubCostListFooterView
{
public:
    static constexpr int kHeight = 44;

    // lblNumber: the number of items as decimal digits.
    static QString numberText(qsizetype count) { return QString::number(count); }
    static void paint(QPainter *painter, const QRect &rect, qsizetype count);
};
