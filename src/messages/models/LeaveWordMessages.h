#pragma once

#include "messages/models/LeaveWordMessage.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The answers left for the doctor of an order (101702), in question order.
struct LeaveWordMessages
{
    QList<LeaveWordMessage> list;

    // No data is no answers (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<LeaveWordMessages> from(const QJsonValue &answer);

    bool operator==(const LeaveWordMessages &) const = default;
};
