#pragma once

#include "messages/MedicationReminderDetailRow.h"

#include <QRect>

class QPainter;

// The detail's first row: hospital above, department below.
class MedicationReminderDetailHospitalNameTableViewCell
{
public:
    static constexpr int kRowHeight = 67;
    static void paint(QPainter *painter, const QRect &rect, const MedicationReminderDetailRow &row);
};
