#pragma once

#include "messages/MedicationReminderDetailRow.h"

#include <QColor>
#include <QRect>

class QPainter;

// A title with its value on the right; a reminder time shows its value in
// the theme colour with an arrow (it can be edited).
class MedicationReminderDetailTitleValueTableViewCell
{
public:
    static constexpr int kRowHeight = 44;
    static QColor valueColor(const MedicationReminderDetailRow &row);
    static void paint(QPainter *painter, const QRect &rect, const MedicationReminderDetailRow &row);
};
