/*
 * Decides how a held registration can be given back, and builds the texts and the request for it.
 * firstStep picks the path from the hospital's parameters. For refunds, deadline builds the cutoff
 * text that mayRefund compares with the service time. funcodeFor and requestArgs form the request
 * sent once the count-down ends.
 */
#include "payments/models/RegistrationRefundRule.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"

RegistrationRefundRule::Step RegistrationRefundRule::firstStep(int hosPayor, int ifOnlineBack,
                                                               const SingleRegistration &held)
{
    // Only hosPayor 1 with a registerType (read through IntegerValue) other than 4 reaches the
    // refund paths. For example, hosPayor 1 with registerType 4 goes to ConfirmCancel, as does any
    // other hosPayor.
    if (hosPayor == 1 && IntegerValue::of(held.registerType) != 4)
        return ifOnlineBack == 1 ? Step::WindowOnly : Step::AskServiceTime;
    return Step::ConfirmCancel;
}

QString RegistrationRefundRule::deadline(const QString &appointmentDate, const QString &backOrderDeadline)
{
    // An appointment date that ServiceCalendar cannot read gives an empty deadline, which
    // mayRefund then treats as no refund.
    const QDate visit = ServiceCalendar::dateFromDigits(appointmentDate);
    if (!visit.isValid())
        return QString();
    // A calendar day, not 86,400 seconds: the day before stays the day before across zone changes.
    return ServiceCalendar::slashedDate(visit.addDays(-1)) + QLatin1Char(' ') + backOrderDeadline;
}

bool RegistrationRefundRule::mayRefund(const QString &serverTime, const QString &deadline)
{
    if (deadline.isEmpty() || !ServiceCalendar::dateTimeFromSlashed(serverTime).isValid())
        return false;
    // Both texts begin with the slashed year-first date, so plain character order follows time
    // order. For example, on the deadline's day a service time at 16:59:59 sorts below a deadline
    // at 17:00 and allows the refund.
    return QString::compare(serverTime, deadline, Qt::CaseSensitive) <= 0;
}

QString RegistrationRefundRule::refundConfirmation(int ifBackOrderType)
{
    const QString withWhat = QStringLiteral("退号后无法再次预约该%1当天号源，是否确定退号并申请退款？");
    // Type 1 inserts 科室 and type 2 inserts 医生 into the same sentence; type 0 has its own shorter
    // question.
    switch (ifBackOrderType) {
    case 0:
        return QStringLiteral("是否确定退号并申请退款？");
    case 1:
        return withWhat.arg(QStringLiteral("科室"));
    case 2:
        return withWhat.arg(QStringLiteral("医生"));
    default:
        return QString();
    }
}

QString RegistrationRefundRule::cancelRegisterConfirmation(int cancelTimePerDay)
{
    // A limit of 0 falls back to the plain cancel question. Any other count, for example 3, is
    // written into the warning.
    if (cancelTimePerDay == 0)
        return cancelConfirmation();
    return QStringLiteral("一天内%1次预约挂号成功后取消预约，当天将不能再进行手机挂号!").arg(cancelTimePerDay);
}

QString RegistrationRefundRule::funcodeFor(PaymentOrderState::Action action)
{
    // Cancel and Pay send the same code. None returns a null string, meaning nothing is sent.
    switch (action) {
    case PaymentOrderState::Action::Refund:
        return QStringLiteral("100728");
    case PaymentOrderState::Action::CancelBooking:
    case PaymentOrderState::Action::Pay:
        return QStringLiteral("100712");
    case PaymentOrderState::Action::None:
        break;
    }
    return QString();
}

QJsonObject RegistrationRefundRule::requestArgs(const QString &orderId, const QString &hosId,
                                                const SingleRegistration &held, const QString &appImei)
{
    QJsonObject args{
        {QStringLiteral("orderId"), orderId}, {QStringLiteral("hosId"), hosId}, {QStringLiteral("appImei"), appImei}};
    // The check is isNull, so a non-null but empty takePassword is still sent as takeCode.
    if (!held.takePassword.isNull())
        args.insert(QStringLiteral("takeCode"), held.takePassword);
    return args;
}
