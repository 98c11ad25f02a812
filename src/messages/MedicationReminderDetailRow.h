#pragma once

#include <QMetaType>
#include <QString>

// One row of the reminder detail: which cell shows it and what it holds.
struct MedicationReminderDetailRow
{
    enum class Kind { HospitalName, TitleValue, Duration, Remark };
    Kind kind = Kind::TitleValue;
    QString title;
    QString value;
    // A daily reminder time: drawn in the theme colour with an arrow, and editable.
    bool isRemider = false;
    int duration = 0;
};
Q_DECLARE_METATYPE(MedicationReminderDetailRow)
