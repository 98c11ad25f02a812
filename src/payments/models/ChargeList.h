#pragma once

#include "payments/models/ChargeGroup.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// One page of outpatient charges, grouped by visit (102101).
struct ChargeList
{
    QList<ChargeGroup> medicalCostList; // of the answer's result
    int totalPages = 0;                 // of the answer's pager

    // No data is an empty page (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<ChargeList> from(const QJsonValue &answer);

    bool operator==(const ChargeList &) const = default;
};
