#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The month header of the expense lists: a dot on the time line with the
// month, and the hospital in a rounded box (beside the month where the header
// is low, as in the single-hospital build).
class ExpensesHeaderView
{
public:
    static constexpr int kRegionHeight = 78;
    static constexpr int kSingleHospitalHeight = 48;
    // Where the time line runs, from the left of the table.
    static constexpr int kLineX = 22;

    static void paint(QPainter *painter, const QRect &rect, const QString &month, const QString &hosName);
};
