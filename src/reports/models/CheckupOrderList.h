#pragma once

#include "reports/models/CheckupOrder.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The signed-in person's checkup orders at the chosen hospital (102407), in
// the service's order.
struct CheckupOrderList
{
    QList<CheckupOrder> orderList;

    // No data is no order (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<CheckupOrderList> from(const QJsonValue &answer);

    bool operator==(const CheckupOrderList &) const = default;
};
