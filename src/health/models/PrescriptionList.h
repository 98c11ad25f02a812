#pragma once

#include "health/models/PrescriptionListRow.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The patient's prescriptions of every visit (101514), in the service's order.
struct PrescriptionList
{
    QList<PrescriptionListRow> list;

    // No data is no prescription; an answer that is no list is refused.
    static std::optional<PrescriptionList> from(const QJsonValue &answer);

    bool operator==(const PrescriptionList &) const = default;
};
