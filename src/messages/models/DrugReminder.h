#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// One reminder the hospital prescribed: an entry of the reminder list (102301).
struct DrugReminder
{
    QString drugReminderId;
    QString drugName;
    std::optional<QString> hosName; // none when the entry has no such key
    QString deptName;
    QString usage;
    QString dosage;
    QString frequency; // "doses/days"
    QString startDate; // "yyyy/MM/dd"
    QString endDate;   // "yyyy/MM/dd"
    QString memo;
    QStringList drugTimeList; // each entry's drugTime ("HH:mm") in its place

    // Every field but the id may be absent: the medication store keeps a
    // reminder by its id, so an entry without one is refused.
    static std::optional<DrugReminder> from(const QJsonObject &entry);

    bool operator==(const DrugReminder &) const = default;
};
