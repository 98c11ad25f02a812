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
    QString createTime;  // beside the order: yyyy/MM/dd HH:mm:ss
    int orderStatus = 0; // beside the order, as the pay desk reads it: an integer, a missing one 0

    // The order asked: an answer without its order, the order's id, its
    // status or its price, or naming another order, is refused (the service
    // no longer knows the order), as is one that is no object.
    static std::optional<CheckupOrderDetail> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const CheckupOrderDetail &) const = default;
};
