#pragma once

#include "messages/models/LeaveWordMessage.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The answers left for the doctor of an order (101702), in question order.
struct LeaveWordMessages
{
    QList<LeaveWordMessage> list;

    // No data is no answers; an answer that is no object is refused.
    static std::optional<LeaveWordMessages> from(const QJsonValue &answer);

    bool operator==(const LeaveWordMessages &) const = default;
};
