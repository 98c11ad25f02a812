/*
 * Works out the order detail's visible state from plain inputs. The constructor sets the loading
 * state from the opener and builds rows without content. apply takes each order answer and
 * recomputes rows, status, count-down, QR offer and both buttons from the status name and
 * PAY_MODE, returning whether the count-down starts. timedOut, refunded, cancelled and
 * refundNoticeDismissed adjust that outcome until the next apply resets it, and collapseWhenEmpty
 * drops the buttons area once neither button shows.
 */
#include "payments/models/PaymentOrderState.h"

#include "models/MoneyText.h"
#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"
#include "registration/models/RegistrationRecordRules.h"

namespace {

const QString kUnpaid = QStringLiteral("未付费");
const QString kRegistered = QStringLiteral("已挂号");
const QString kBooked = QStringLiteral("已预约");
const QString kMissed = QStringLiteral("已过号");
// The taller height is used while the pay button shows, the shorter one for every other status
// that keeps a button.
constexpr int kPayAreaHeight = 95;
constexpr int kButtonsAreaHeight = 55;

} // namespace

PaymentOrderState::PaymentOrderState(const Opener &opener, int appMode, const Context &context)
    : m_opener(opener), m_appMode(appMode), m_context(context)
{
    // The count-down row is reserved from the start only when the opener said the order is to be
    // paid.
    m_countDownHeight = opener.ifPay ? countDownRowHeight : 0;
    // Any IF_SHOW_GH_NUMBER other than 1 shows the number, the opener's until an answer names one.
    m_showsNumber = parameter("IF_SHOW_GH_NUMBER") != 1;
    m_numberText = opener.appointmentNumber;
    m_leaveWordOffered = parameter("IF_LEAVE_COMMENTS_OPEN") != 1;
    m_leaveWord = {m_leaveWordOffered, leaveWordTitle()};
    // Until the order is known nothing can be paid or given back.
    m_payVisible = false;
    m_payAction = Action::None;
    m_buttonsHeight = 0;
    buildRows();
}

int PaymentOrderState::parameter(const char *code) const
{
    // Reads through the context held now, so after apply it follows the answer's parameters, not
    // the load's.
    return m_context.parameters.number(QString::fromLatin1(code));
}

QString PaymentOrderState::titleOf(Action action)
{
    switch (action) {
    case Action::None:
        break;
    case Action::Pay:
        return QStringLiteral("去支付");
    case Action::Refund:
        return QStringLiteral("申请退号");
    case Action::CancelBooking:
        return QStringLiteral("取消预约");
    }
    // None falls out of the switch to a null title.
    return QString();
}

void PaymentOrderState::offer(Action action)
{
    m_payVisible = true;
    m_payAction = action;
}

QString PaymentOrderState::statusName() const
{
    return m_record ? RegistrationRecordRules::orderStatusName(*m_record, m_context.parameters) : QString();
}

QString PaymentOrderState::amountText(const QString &fee)
{
    // The order's reader took no order without a fee; no amount shows none.
    const std::optional<QString> amount = MoneyText::amount(fee);
    // Only an amount that MoneyText::amount accepts gets the "元" suffix; otherwise the row stays
    // empty.
    return amount ? *amount + QStringLiteral("元") : QString();
}

void PaymentOrderState::buildRows()
{
    // Without a record every row keeps its title with empty content, so the loading screen already
    // shows the full layout.
    const SingleRegistration *r = m_record ? &*m_record : nullptr;
    auto value = [r](const QString &text) { return r ? text : QString(); };
    m_visitRows.clear();
    // The hospital row is left out when appMode is 1.
    if (m_appMode != 1)
        m_visitRows.append({QStringLiteral("预约医院"), value(r ? r->hosName : QString())});
    m_visitRows.append({QStringLiteral("预约科室"), value(r ? r->deptName : QString())});
    m_visitRows.append({QStringLiteral("预约医生"), value(r ? r->docName : QString())});
    m_visitRows.append({QStringLiteral("门诊时间"), r ? RegistrationRecordRules::appointmentDateTime(*r) : QString(),
                        r ? RegistrationRecordRules::clinicNotice(*r) : QString()});
    m_visitRows.append({QStringLiteral("门诊类型"), r ? RegistrationRecordRules::categoryName(*r) : QString()});
    m_visitRows.append({m_context.feeTitle, r ? amountText(r->fee) : QString(), QString(), true});
    // The treatment-number row, titled by TREATMENT_CONTENT, appears only when IF_TREATMENT_NO is
    // exactly 0.
    if (parameter("IF_TREATMENT_NO") == 0)
        m_visitRows.append({m_context.parameters.text(QStringLiteral("TREATMENT_CONTENT")),
                            r ? RegistrationRecordRules::numNo(*r) : QString()});

    m_patientRows.clear();
    m_patientRows.append(
        {QStringLiteral("患者姓名"), r ? RegistrationRecordRules::name(*r, m_context.realName) : QString()});
    // With a record, the card row follows the record's card type; before one, it follows
    // HOS_MUST_CARD and is hidden only when that is 2.
    const bool cardRow = r ? !r->medicalCardType.isEmpty() : parameter("HOS_MUST_CARD") != 2;
    if (cardRow)
        m_patientRows.append(
            {QStringLiteral("卡号"), r ? QStringLiteral("%1(%2)").arg(r->medicalCard, r->medicalCardType) : QString()});
    m_patientRows.append({QStringLiteral("身份证号"), value(r ? r->idCard : QString())});
    m_patientRows.append({QStringLiteral("手机号码"), r ? RegistrationRecordRules::phone(*r) : QString()});
}

bool PaymentOrderState::apply(const SingleRegistration &record, const Context &context)
{
    // The context is replaced first, so the status, the parameters and the rows all read the
    // answer's settings.
    m_context = context;
    m_record = record;
    const QString status = statusName();
    const int payMode = parameter("PAY_MODE");
    const int registerType = IntegerValue::of(record.registerType);
    // The window runs from the order's creation on the service's clock:
    // without both times it is not known, and none is shown or counted.
    const bool windowKnown = ServiceCalendar::dateTimeFromSlashed(record.createTime).isValid()
                             && ServiceCalendar::dateTimeFromSlashed(record.serverTime).isValid();

    // For example, PAY_MODE 2 with registerType 1 shows no row; PAY_MODE 2 needs registerType 2
    // and an unpaid status, and any other mode keeps the row while the window is known.
    if (!windowKnown)
        m_countDownHeight = 0;
    else if (payMode == 2)
        m_countDownHeight = registerType == 2 && status == kUnpaid ? countDownRowHeight : 0;
    else
        m_countDownHeight = countDownRowHeight;

    buildRows();
    m_statusText = status;

    // Only with IF_SHOW_GH_NUMBER 0 does the answer decide: an empty number hides it, any other
    // replaces the opener's.
    if (parameter("IF_SHOW_GH_NUMBER") == 0) {
        const QString number = RegistrationRecordRules::appointmentNumber(record);
        m_showsNumber = !number.isEmpty();
        if (m_showsNumber)
            m_numberText = number;
    }

    const bool startsCountDown = status == kUnpaid && (payMode != 2 || registerType == 2) && windowKnown;
    if (status != kUnpaid)
        m_countDownHeight = 0;

    // The QR code is offered only in PAY_MODE 2, for a registered or missed order.
    m_offersQrCode = payMode == 2 && (status == kRegistered || status == kMissed);

    // Each answer starts again from the buttons of the load.
    m_payVisible = false;
    m_payAction = Action::None;
    m_leaveWord = {m_leaveWordOffered, leaveWordTitle()};
    m_buttonsHeight = kButtonsAreaHeight;
    // For example, "已挂号" in PAY_MODE 2 shows no button at all and in other modes a refund; "已预约"
    // offers cancelling unless registerType is 2; closed statuses switch the leave-word button to
    // viewing.
    if (status == kUnpaid) {
        offer(Action::Pay);
        m_buttonsHeight = kPayAreaHeight;
    } else if (status == kRegistered) {
        if (payMode == 2) {
            m_leaveWord.visible = false;
            m_buttonsHeight = 0;
        } else {
            offer(Action::Refund);
        }
    } else if (status == kBooked) {
        if (registerType != 2)
            offer(Action::CancelBooking);
    } else if (status == QStringLiteral("已就诊") || status == QStringLiteral("已退号") || status == kMissed
               || status == QStringLiteral("已取消")) {
        m_leaveWord.title = viewWordsTitle();
    } else {
        m_leaveWord.visible = false;
        m_buttonsHeight = 0;
    }
    // A booked order with registerType 2 and leave words closed offers nothing, so the area drops
    // from 55 to 0.
    collapseWhenEmpty();
    return startsCountDown;
}

void PaymentOrderState::collapseWhenEmpty()
{
    if (!m_payVisible && !m_leaveWord.visible)
        m_buttonsHeight = 0;
}

void PaymentOrderState::timedOut()
{
    m_payVisible = false;
    m_leaveWord.visible = false;
    m_buttonsHeight = 0;
}

void PaymentOrderState::refunded()
{
    // The area is not collapsed here: the height stays until refundNoticeDismissed collapses it.
    m_countDownHeight = 0;
    m_statusText = QStringLiteral("已退号");
    m_leaveWord.title = viewWordsTitle();
    m_payVisible = false;
}

void PaymentOrderState::refundNoticeDismissed()
{
    m_payVisible = false;
    collapseWhenEmpty();
}

void PaymentOrderState::cancelled()
{
    // Read from the held record before the text changes, so a booked or unpaid order reads "已取消"
    // and any other "已退号".
    const QString held = statusName();
    m_countDownHeight = 0;
    m_leaveWord.title = viewWordsTitle();
    m_payVisible = false;
    m_statusText = held == kBooked || held == kUnpaid ? QStringLiteral("已取消") : QStringLiteral("已退号");
    collapseWhenEmpty();
}

bool PaymentOrderState::needsPrePayment() const
{
    // Only PAY_MODE 2 asks first, and never for a registerType 2 order.
    return parameter("PAY_MODE") == 2 && IntegerValue::of(m_record ? m_record->registerType : QString()) != 2;
}
