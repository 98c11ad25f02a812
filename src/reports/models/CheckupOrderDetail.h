#pragma once

#include "reports/models/CheckupOrder.h"

#include <QJsonValue>
#include <QString>
#include <optional>

// One checkup order as its detail asks for it (102408).
struct CheckupOrderDetail
{
    CheckupOrder order;
    QString createTime;  // beside the order: yyyy/MM/dd HH:mm:ss
    int orderStatus = 0; // beside the order, as the pay desk reads it: an integer, a missing one 0

    // An answer without its order (no data, no order or an empty one) is
    // refused, as is one that is no object.
    static std::optional<CheckupOrderDetail> from(const QJsonValue &answer);

    bool operator==(const CheckupOrderDetail &) const = default;
};
