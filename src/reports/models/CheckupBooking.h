#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The checkup order a booking made (102404).
struct CheckupBooking
{
    QString platCheckupId; // as sent, a number as its digits

    // No data is an order without id; an answer that is no object is refused.
    static std::optional<CheckupBooking> from(const QJsonValue &answer);

    bool operator==(const CheckupBooking &) const = default;
};
