#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The real cost of a same-day registration (100727).
struct RealCost
{
    QString allFee; // the amount with two decimals: shown, and sent as the booking's fee

    // An answer without allFee, or whose allFee is no amount (MoneyText), is
    // refused, as is one that is no object: no data is no price either.
    static std::optional<RealCost> from(const QJsonValue &answer);

    bool operator==(const RealCost &) const = default;
};
