#pragma once

#include <QString>

// What cancelling a checkup order asks and sends. The confirmation names the
// hospital's daily limit ("CANCEL_TIME_PER_DAY") when it is not 0; the action
// button's title chooses the request: a refund for "申请退费", a cancellation
// for "取消预约" or "去支付", nothing for any other title.
class CheckupCancelRule
{
public:
    static QString payTitle() { return QStringLiteral("去支付"); }
    static QString refundTitle() { return QStringLiteral("申请退费"); }
    static QString cancelTitle() { return QStringLiteral("取消预约"); }

    static QString cancelConfirmation(const QString &perDayParameter);
    static QString refundConfirmation(const QString &perDayParameter);
    // "102409", "102406" or empty.
    static QString funcodeFor(const QString &buttonTitle);
    static bool isRefund(const QString &buttonTitle) { return buttonTitle == refundTitle(); }

private:
    static QString limitText(const QString &perDayParameter);
};
