#pragma once

#include "reports/models/CheckupOrder.h"

#include <QJsonValue>
#include <QString>
#include <optional>

struct AskedRecord;

// One checkup order as its detail asks for it (102408).
struct CheckupOrderDetail
{
    CheckupOrder order;
    QString createTime; // beside the order: yyyy/MM/dd HH:mm:ss
    // Beside the order, as the pay desk reads it: none when missing or no
    // state (the desk then lands as without an answer).
    std::optional<int> orderStatus;

    // The order asked: an answer without its order, the order's id, its
    // status or its price (missing, empty, no state, no amount), or naming
    // another order, is refused (the service no longer knows the order), as
    // is one that is no object.
    static std::optional<CheckupOrderDetail> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const CheckupOrderDetail &) const = default;
};
