/*
 * Maps an order's orderStatus to the label shown for it, and builds the stamp picture's resource
 * path from that same label, so each label has exactly one picture.
 */
#include "reports/models/CheckupOrderState.h"

QString CheckupOrderState::label(std::optional<int> orderStatus)
{
    if (!orderStatus)
        return QStringLiteral("未知");
    switch (*orderStatus) {
    case 10:
        return unpaid();
    case 0:
    case 50:
    case 51:
        return QStringLiteral("已付费");
    case 40:
    case 41:
    case 43:
    case 44:
        return QStringLiteral("已退费");
    case 45:
        return QStringLiteral("已取消");
    case 70:
        return QStringLiteral("已体检");
    default:
        return QStringLiteral("未知");
    }
}

// Several codes share one picture: 41, for example, labels as 已退费 and gives
// ":/images/stat-已退费.svg".
QString CheckupOrderState::stamp(std::optional<int> orderStatus)
{
    return QStringLiteral(":/images/stat-%1.svg").arg(label(orderStatus));
}
