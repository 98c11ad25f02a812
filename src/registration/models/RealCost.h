#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The real cost of a same-day registration (100727).
struct RealCost
{
    QString allFee; // a decimal amount, as sent

    // No data is no cost; an answer that is no object is refused.
    static std::optional<RealCost> from(const QJsonValue &answer);

    bool operator==(const RealCost &) const = default;
};
