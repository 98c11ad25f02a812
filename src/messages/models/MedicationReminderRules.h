#pragma once

#include "messages/models/DrugReminder.h"
#include "messages/models/MedicationReminderModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What the reminder list and detail make of a reminder: the model of a
// service entry, whether its course has ended, the order of the list, the
// frequency texts and the bounds of a time edit. Days and times are those of
// Asia/Shanghai, whatever the device's zone.
class MedicationReminderRules
{
public:
    // The model of a prescribed reminder; `selectedHospitalName` stands in for a missing hospital.
    static MedicationReminderModel fromReminderEntry(const DrugReminder &entry, const QString &selectedHospitalName);
    // Doses per day of "doses/days" (a plain number is doses per day); 0 when unreadable.
    static double frequencyOf(const QString &text);
    // Calendar days from the first to the last day, both counted; 0 when unreadable.
    static int courseDays(const QString &startDate, const QString &endDate);

    // The last day of the course; invalid when the start cannot be read.
    static QDate lastDay(const MedicationReminderModel &model);
    // Whether the course runs today or later: its last day is known and not
    // before today. One whose start cannot be read has no known course and is
    // not current.
    static bool isCurrent(const MedicationReminderModel &model, const QDate &today);
    // Only current ones; up to three doses a day first (on before off, then by
    // first time of day), then the others in their order.
    static QList<MedicationReminderModel> sorted(const QList<MedicationReminderModel> &models, const QDate &today);

    // Whether the reminder has daily times and a switch (fewer than four doses a day).
    static bool hasReminderTimes(double frequency);
    // The list's text for four or more a day: "4次/日", "4.5次/日".
    static QString listFrequencyText(double frequency);
    // The detail's text: "2日一次" below one a day, else "3次/日", "1.5次/日".
    static QString detailFrequencyText(double frequency);
    // A time strictly later than the current minute of the day.
    static bool isStillDueToday(const QString &time, const QDateTime &now);
    // Minutes since midnight of "HH:mm"; -1 when unreadable.
    static int minutesOfDay(const QString &time);

    // The picker's earliest and latest "HH:mm" for the time of `index`; an
    // empty text is no limit on that side.
    struct TimeBounds
    {
        QString earliest;
        QString latest;
    };
    static TimeBounds timeBounds(const MedicationReminderModel &model, int index);
    static QString reminderTime(const MedicationReminderModel &model, int index);

    static QDate today(const QDateTime &now);
};
