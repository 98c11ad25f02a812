#pragma once

#include "health/models/PrescriptionDrug.h"

#include <QJsonValue>
#include <QList>
#include <optional>

struct AskedRecord;

// One prescription (101515): its drugs, in the service's order.
struct PrescriptionDetail
{
    QList<PrescriptionDrug> drugs;

    // The prescription asked: an answer without a drug naming it, or with a
    // drug naming another prescription, is none, as is one that is no list,
    // or whose amount (the first prescAmount sent, as the head shows it) is
    // missing or no amount.
    static std::optional<PrescriptionDetail> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const PrescriptionDetail &) const = default;
};
