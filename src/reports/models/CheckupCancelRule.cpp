/*
 * Builds the confirmation texts and request codes for cancelling or refunding a checkup order.
 * Both confirmations share limitText, which turns the daily-limit parameter into a warning or an
 * empty text.
 */
#include "reports/models/CheckupCancelRule.h"

#include "platform/json/IntegerValue.h"

QString CheckupCancelRule::limitText(const QString &perDayParameter)
{
    const int limit = IntegerValue::of(perDayParameter);
    // A parsed limit of 0 gives an empty text, so both callers fall back to their plain question.
    if (limit == 0)
        return QString();
    return QStringLiteral("一天内%1次预约体检套餐成功后取消预约，当天将不能再进行手机预约购买套餐!").arg(limit);
}

QString CheckupCancelRule::cancelConfirmation(const QString &perDayParameter)
{
    const QString limit = limitText(perDayParameter);
    return limit.isEmpty() ? QStringLiteral("是否取消预约") : limit;
}

QString CheckupCancelRule::refundConfirmation(const QString &perDayParameter)
{
    const QString limit = limitText(perDayParameter);
    return limit.isEmpty() ? QStringLiteral("是否申请退费") : limit;
}

QString CheckupCancelRule::funcodeFor(const QString &buttonTitle)
{
    if (buttonTitle == refundTitle())
        return QStringLiteral("102409");
    // The cancel and pay titles share one request code.
    if (buttonTitle == cancelTitle() || buttonTitle == payTitle())
        return QStringLiteral("102406");
    return QString();
}
