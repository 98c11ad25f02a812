#pragma once

#include <QJsonObject>
#include <QString>

// One outpatient charge of a charge list (a row of a visit's difDeptList).
struct ChargeRow
{
    QString deptName;     // settlement flow: the row's title
    QString costTypeName; // by-date flow: the row's title
    QString totalCost;    // as sent
    QString platOrderId;
    QString visitNo; // handed on to the payment
    QString paySeq;  // handed on to the payment

    static ChargeRow from(const QJsonObject &charge);

    bool operator==(const ChargeRow &) const = default;
};
