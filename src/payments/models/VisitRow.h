#pragma once

#include <QJsonObject>
#include <QString>

// One outpatient visit of a visit date (a row of the date's resList).
struct VisitRow
{
    QString deptName;
    QString docName;
    QString appointmentNumber; // handed on to the visit's charges
    QString transactNo;        // handed on to the visit's charges

    static VisitRow from(const QJsonObject &visit);

    bool operator==(const VisitRow &) const = default;
};
