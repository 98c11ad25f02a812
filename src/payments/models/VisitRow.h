#pragma once

#include <QJsonValue>
#include <QString>

// One outpatient visit of a visit date (a row of the date's resList).
struct VisitRow
{
    QString deptName;
    QString docName;
    QString appointmentNumber; // handed on to the visit's charges
    QString transactNo;        // handed on to the visit's charges

    // Anything that is not a visit reads as an empty one.
    static VisitRow from(const QJsonValue &visit);

    bool operator==(const VisitRow &) const = default;
};
