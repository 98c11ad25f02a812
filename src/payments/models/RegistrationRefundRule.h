#pragma once

#include "payments/models/PaymentOrderState.h"
#include "registration/models/SingleRegistration.h"

#include <QJsonObject>
#include <QString>

// Whether a booked registration may be given back online, and with which
// wording. Hospitals that refund themselves (HOS_PAYOR 1, unless the
// registration needs no payment) take refunds only until the day before the
// visit at their BACK_ORDER_DEADLINE, judged on the service's clock.
class RegistrationRefundRule
{
public:
    enum class Step {
        WindowOnly,     // "请至医院窗口办理退号退费"
        AskServiceTime, // a fresh order answer decides
        ConfirmCancel,  // "是否取消预约"
    };

    // hosPayor, ifOnlineBack: the parameters read as integers.
    static Step firstStep(int hosPayor, int ifOnlineBack, const SingleRegistration &held);

    // The day before the visit ("yyyy/MM/dd ", a calendar day in the service's
    // zone) followed by the deadline's time of day; empty without a visit date.
    static QString deadline(const QString &appointmentDate, const QString &backOrderDeadline);
    // The service time (as sent) compared with the deadline as text, character
    // by character; a refund is offered up to and including equality. Without
    // a readable service time or a deadline nothing can be judged: no refund.
    static bool mayRefund(const QString &serverTime, const QString &deadline);

    // By IF_BACK_ORDER_TYPE; a null text (no message) for other values.
    static QString refundConfirmation(int ifBackOrderType);
    static QString cancelConfirmation() { return QStringLiteral("是否取消预约"); }
    static QString cancelRegisterConfirmation(int cancelTimePerDay);
    static QString windowOnlyText() { return QStringLiteral("请至医院窗口办理退号退费"); }
    static QString refundedText() { return QStringLiteral("申请退款成功，退款将于1-3个工作日内退回原账户"); }

    // The request after the count-down, by what the pay/cancel button does;
    // empty for an action that sends nothing.
    static QString funcodeFor(PaymentOrderState::Action action);
    // Both requests send the same arguments; takeCode only when the record has one.
    static QJsonObject requestArgs(const QString &orderId, const QString &hosId, const SingleRegistration &held,
                                   const QString &appImei);
};
