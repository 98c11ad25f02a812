#pragma once

#include "health/models/PrescriptionDrug.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// One prescription (101515): its drugs, in the service's order.
struct PrescriptionDetail
{
    QList<PrescriptionDrug> drugs;

    // No data is no drug; an answer that is no list is refused.
    static std::optional<PrescriptionDetail> from(const QJsonValue &answer);

    bool operator==(const PrescriptionDetail &) const = default;
};
