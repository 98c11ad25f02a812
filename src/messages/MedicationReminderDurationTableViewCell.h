#pragma once

#include "messages/MedicationReminderDetailRow.h"

#include <QRect>
#include <QString>

class QPainter;

// The course: first day, an arrow and the last day (for two days or more),
// and the number of days.
class MedicationReminderDurationTableViewCell
{
public:
    static constexpr int kRowHeight = 44;
    // The last day's text, empty for a course shorter than two days.
    static QString endDateText(const QString &startDateStr, int duartion);
    static QString totalText(int duartion);
    static void paint(QPainter *painter, const QRect &rect, const MedicationReminderDetailRow &row);
};
