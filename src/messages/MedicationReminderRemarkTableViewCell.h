#pragma once

#include "messages/MedicationReminderDetailRow.h"

#include <QRect>
#include <QString>

class QPainter;

// A text of any length in the 14-point font, wrapped: the remark, and the drug
// name row, whose height is measured the same way.
class MedicationReminderRemarkTableViewCell
{
public:
    // The wrapped text's height at the given row width (less 30 points of margins), plus 24.
    static int calculateHeight(const QString &text, int width);
    static void paint(QPainter *painter, const QRect &rect, const MedicationReminderDetailRow &row);
};
