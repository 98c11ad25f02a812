#pragma once

#include <QJsonObject>
#include <QString>

// One visit of the timeline (101513), as the visit detail takes it too.
// Texts as sent, a number as its digits.
struct TimelineVisit
{
    QString encountDate; // yyyyMMdd, perhaps with a time
    QString actNumber;   // the visit number its prescriptions and reports carry
    QString visitOrgName;
    QString deptName;
    QString doctorName;
    QString encountTypeName;
    QString diagnosisName;

    static TimelineVisit from(const QJsonObject &visit);

    bool operator==(const TimelineVisit &) const = default;
};
