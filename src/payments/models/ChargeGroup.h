#pragma once

#include "payments/models/ChargeRow.h"

#include <QJsonValue>
#include <QList>
#include <QString>

// The charges of one visit in a charge list (an entry of medicalCostList).
struct ChargeGroup
{
    QString visitDate;
    QString weekday; // 1 (Sunday) to 7, as sent
    QString hosName;
    QList<ChargeRow> difDeptList;

    // Anything that is not a group reads as an empty one.
    static ChargeGroup from(const QJsonValue &group);

    bool operator==(const ChargeGroup &) const = default;
};
