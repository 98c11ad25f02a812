#pragma once

#include <QString>
#include <optional>

// The states of a checkup order by its orderStatus (read as a state: an
// order without one is 未知, never 已付费): their labels, shown by the order
// detail, and the list's stamps, pictures named "stat-" and the label.
class CheckupOrderState
{
public:
    static QString label(std::optional<int> orderStatus);
    static QString stamp(std::optional<int> orderStatus);

    static QString unpaid() { return QStringLiteral("未付费"); }
};
