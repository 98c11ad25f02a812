#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The real cost of a same-day registration (100727).
struct RealCost
{
    QString allFee; // a decimal amount, as sent

    // allFee read as an amount, in the one precision of every amount; 0 without one.
    double price() const;

    // No data is no cost; an answer that is no object is refused.
    static std::optional<RealCost> from(const QJsonValue &answer);

    bool operator==(const RealCost &) const = default;
};
