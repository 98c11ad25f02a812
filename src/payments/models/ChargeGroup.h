#pragma once

#include "payments/models/ChargeRow.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The charges of one visit in a charge list (an entry of medicalCostList).
struct ChargeGroup
{
    QString visitDate;
    QString weekday; // 1 (Sunday) to 7, as sent
    QString hosName;
    QList<ChargeRow> difDeptList;

    static ChargeGroup from(const QJsonObject &group);

    bool operator==(const ChargeGroup &) const = default;
};
