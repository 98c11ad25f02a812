/*
 * Derives what the registration confirm screen shows and sends, without keeping any state between
 * calls. Each function reads the Context the screen filled in (the chosen hospital's parameters
 * and ids), plus a schedule, slot, person or answer, and returns a title, a submit step, or the
 * JSON or QVariantMap to send or open. Null texts pass through submissionOrEmpty first, so every
 * text value written here is a non-null string. writeArgs builds the whole submission and calls
 * writeSlotKeys for the slot-dependent keys. hosMustCard and timeSharingType supply the card rule
 * and the type that the caller passes back into submitStep and writeArgs.
 */
#include "registration/models/RegistrationSubmission.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"
#include "registration/models/ScheduleRules.h"
#include "registration/models/SlotList.h"

namespace {

// Turns only a null QString into an empty one; an empty or filled text is returned as it is.
QString submissionOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Reservation wording applies when HOS_PAYOR is 2 or the type is 4, whatever PAY_MODE holds;
// submitTitle adds one more case, so the screen title and the button title can disagree.
bool isReservation(const RegistrationSubmission::Context &context, int ghRegType)
{
    return context.parameters.number(QStringLiteral("HOS_PAYOR")) == 2 || ghRegType == 4;
}

} // namespace

RegistrationSubmission::Person RegistrationSubmission::person(const QString &name, const QString &idCard,
                                                              const QString &mobile, const QList<Card> &cards)
{
    Person person;
    person.name = submissionOrEmpty(name);
    person.idCard = submissionOrEmpty(idCard);
    person.mobile = submissionOrEmpty(mobile);
    // With no card, both card fields are empty, the card line shows the 无 placeholder, and the
    // default search is skipped.
    if (cards.isEmpty()) {
        person.cardType = QStringLiteral("");
        person.cardNumber = QStringLiteral("");
        person.cardText = QStringLiteral("无");
        return person;
    }
    // The card the patient chose is flagged default; the list's order is the service's, not the patient's.
    Card card = cards.first();
    // Starts from the first card and takes the first one flagged default; if several are flagged,
    // the later ones are ignored.
    for (const Card &each : cards) {
        if (each.isDefault) {
            card = each;
            break;
        }
    }
    person.cardType = submissionOrEmpty(card.cardType);
    person.cardNumber = submissionOrEmpty(card.cardNumber);
    // Example: cardTypeName "诊疗卡" and number "0001" give "诊疗卡(0001)"; a null type name gives
    // "(0001)".
    person.cardText = QStringLiteral("%1(%2)").arg(submissionOrEmpty(card.cardTypeName), person.cardNumber);
    return person;
}

int RegistrationSubmission::hosMustCard(const Context &context)
{
    // A missing table entry reads as 0, which submitStep maps to Nothing.
    return context.parameters.tableNumber(QStringLiteral("HOS_MUST_CARD")).value_or(0);
}

QString RegistrationSubmission::screenTitle(const Context &context, int ghRegType)
{
    return isReservation(context, ghRegType) ? QStringLiteral("预约信息") : QStringLiteral("挂号信息");
}

QString RegistrationSubmission::submitTitle(const Context &context, int ghRegType)
{
    const HospitalParameters &p = context.parameters;
    // Example: HOS_PAYOR 1, PAY_MODE 2 and type 1 give the button "立即预约" while screenTitle still
    // gives "挂号信息".
    const bool reservation = ghRegType == 4 || p.number(QStringLiteral("HOS_PAYOR")) == 2
                             || (p.number(QStringLiteral("PAY_MODE")) == 2 && ghRegType == 1);
    return reservation ? QStringLiteral("立即预约") : QStringLiteral("立即挂号");
}

QString RegistrationSubmission::orderTitle(const Context &context, int ghRegType)
{
    return isReservation(context, ghRegType) ? QStringLiteral("预约详情") : QStringLiteral("挂号详情");
}

bool RegistrationSubmission::showsHospitalRow(const Context &context)
{
    // Any appMode other than 1, including the default 0, shows the hospital row.
    return context.appMode != 1;
}

QString RegistrationSubmission::visitTimeLine(const SingleSch &sch, const std::optional<ScheduleSlot> &slot)
{
    const QString date = submissionOrEmpty(ScheduleRules::schDate(sch));
    // The date is sliced by position, so a null or short date gives short or empty pieces instead
    // of failing.
    const QString y = date.mid(0, 4), m = date.mid(4, 2), d = date.mid(6, 2);
    const QString half = ScheduleRules::ampmName(sch.ampm);
    // A slot's timeDesc wins over its start/end range even when both are sent; the weekday form is
    // used only without a slot, or with a slot that has neither.
    if (slot && slot->timeDesc)
        return QStringLiteral("%1/%2/%3 %4 %5").arg(y, m, d, half, *slot->timeDesc);
    if (slot && slot->hasTimeRange())
        return QStringLiteral("%1/%2/%3 %4 %5~%6").arg(y, m, d, half, *slot->startTime, *slot->endTime);
    return QStringLiteral("%1/%2/%3 周%4 %5").arg(y, m, d, ScheduleRules::weekdayCharacter(date), half);
}

QString RegistrationSubmission::confirmMessage(const SingleSch &sch)
{
    const QString name = ScheduleRules::docName(sch);
    // A "普通…" name, including docName's default "普通医生", becomes just "普通" in the question.
    return QStringLiteral("是否预约%1医生")
        .arg(ScheduleRules::isOrdinaryClinicName(name) ? QStringLiteral("普通") : name);
}

RegistrationSubmission::SubmitStep RegistrationSubmission::submitStep(int hosMustCard, const QString &cardNumber)
{
    // 3 asks about the card first; 1 confirms only once a card number is known; 2 confirms
    // regardless; any other value, including hosMustCard's default 0, does nothing.
    switch (hosMustCard) {
    case 3:
        return SubmitStep::CardQuestion;
    case 1:
        return cardNumber.isEmpty() ? SubmitStep::ChooseCardFirst : SubmitStep::Confirm;
    case 2:
        return SubmitStep::Confirm;
    default:
        return SubmitStep::Nothing;
    }
}

std::optional<QString> RegistrationSubmission::scheduleFee(const SingleSch &sch)
{
    return SlotList::feeText(sch);
}

bool RegistrationSubmission::asksRealCost(const Context &context, int ghRegType)
{
    // Only type 2 asks, and only when IF_REAL_COST reads exactly 0.
    return context.parameters.number(QStringLiteral("IF_REAL_COST")) == 0 && ghRegType == 2;
}

QJsonObject RegistrationSubmission::realCostArgs(const Context &context, const SingleSch &sch)
{
    // An unreadable date gives an invalid QDate, and resDate then goes out empty; startTime and
    // endTime are always empty because no slot is taken here.
    const QDate date = ServiceCalendar::dateFromDigits(submissionOrEmpty(ScheduleRules::schDate(sch)));
    return QJsonObject{
        {QStringLiteral("hosId"), submissionOrEmpty(context.hosId)},
        {QStringLiteral("schId"), submissionOrEmpty(sch.schId)},
        {QStringLiteral("docId"), ScheduleRules::docId(sch)},
        {QStringLiteral("deptId"), submissionOrEmpty(sch.deptId)},
        {QStringLiteral("ampm"), submissionOrEmpty(sch.ampm)},
        {QStringLiteral("resDate"), date.isValid() ? ServiceCalendar::slashedDate(date) : QStringLiteral("")},
        {QStringLiteral("startTime"), QStringLiteral("")},
        {QStringLiteral("endTime"), QStringLiteral("")}};
}

int RegistrationSubmission::timeSharingType(const Context &context, int previous)
{
    // The table's value wins when present; otherwise the caller's earlier type carries over
    // unchanged.
    return context.parameters.tableNumber(QStringLiteral("HOS_GH_TIME_SHARING_TYPE")).value_or(previous);
}

void RegistrationSubmission::writeSlotKeys(const Context &context, QJsonObject &args, int type, int ghRegType,
                                           const std::optional<ScheduleSlot> &slot)
{
    // Type 1, a day-parting parameter that skips the slot screen, or no slot all blank the four
    // slot keys; timeDesc is not written on this path, so any earlier value in args stays.
    if (type == 1 || ScheduleRules::slotScreenSkipped(context.parameters, ghRegType) || !slot) {
        for (const char *key : {"startTime", "endTime", "numNo", "appointmentNumber"})
            args.insert(QString::fromUtf8(key), QStringLiteral(""));
        return;
    }
    // With both times, the range is sent; otherwise timeDesc fills both timeDesc and startTime,
    // and endTime is not written.
    if (slot->hasTimeRange()) {
        args.insert(QStringLiteral("startTime"), *slot->startTime);
        args.insert(QStringLiteral("endTime"), *slot->endTime);
    } else {
        const QString timeDesc = slot->timeDesc.value_or(QStringLiteral(""));
        args.insert(QStringLiteral("timeDesc"), timeDesc);
        args.insert(QStringLiteral("startTime"), timeDesc);
    }
    // numNo always carries numId. Type 2 sends numId as appointmentNumber, and type 3 sends
    // timePoint, else numId; other types leave appointmentNumber unwritten. Example: type 3 with
    // timePoint "09:30" and numId "12" gives "09:30".
    const QString numId = submissionOrEmpty(slot->numId);
    args.insert(QStringLiteral("numNo"), numId);
    if (type == 2)
        args.insert(QStringLiteral("appointmentNumber"), numId);
    else if (type == 3)
        args.insert(QStringLiteral("appointmentNumber"), slot->timePoint.value_or(numId));
}

void RegistrationSubmission::writeArgs(const Context &context, QJsonObject &args, const SingleSch &sch, int ghRegType,
                                       const Person &person, int type, const std::optional<ScheduleSlot> &slot,
                                       const QString &fee)
{
    // Each insert replaces a key of the same name, so an args object reused from an earlier
    // attempt keeps only the keys this run does not write.
    args.insert(QStringLiteral("sysCode"), context.sysCode);
    args.insert(QStringLiteral("hosId"), submissionOrEmpty(context.hosId));
    // docId is sent only when HOS_DISPLAY_BY_GROUP is 2; otherwise any docId already in args
    // stays.
    if (context.parameters.number(QStringLiteral("HOS_DISPLAY_BY_GROUP")) == 2)
        args.insert(QStringLiteral("docId"), ScheduleRules::docId(sch));
    args.insert(QStringLiteral("deptId"), submissionOrEmpty(sch.deptId));
    args.insert(QStringLiteral("schId"), submissionOrEmpty(sch.schId));
    args.insert(QStringLiteral("phone"), person.mobile);
    args.insert(QStringLiteral("psnId"), submissionOrEmpty(context.psnId));
    args.insert(QStringLiteral("idCard"), person.idCard);
    // The name sent is the context's realName, not person.name.
    args.insert(QStringLiteral("name"), submissionOrEmpty(context.realName));
    args.insert(QStringLiteral("cardType"), person.cardType);
    args.insert(QStringLiteral("cardNumber"), person.cardNumber);
    args.insert(QStringLiteral("resDate"), submissionOrEmpty(ScheduleRules::schDate(sch)));
    // The slot keys follow the same time-sharing type and registration type the caller passed
    // here.
    writeSlotKeys(context, args, type, ghRegType, slot);
    args.insert(QStringLiteral("ampm"), submissionOrEmpty(sch.ampm));
    args.insert(QStringLiteral("categor"), submissionOrEmpty(sch.categor));
    args.insert(QStringLiteral("categorName"), ScheduleRules::categorName(sch));
    args.insert(QStringLiteral("source"), QStringLiteral("1"));
    args.insert(QStringLiteral("hosName"), submissionOrEmpty(context.hosName));
    args.insert(QStringLiteral("deptName"), submissionOrEmpty(ScheduleRules::deptName(sch, context.deptName)));
    args.insert(QStringLiteral("docName"), ScheduleRules::docName(sch));
    args.insert(QStringLiteral("appImei"), context.appImei);
    // The registration type goes out as decimal text, e.g. 4 becomes "4".
    args.insert(QStringLiteral("resType"), QString::number(ghRegType));
    args.insert(QStringLiteral("fee"), fee);
}

QVariantMap RegistrationSubmission::orderDetailProperties(const Context &context,
                                                          const SubmittedRegistration &submitted)
{
    // The payType text is read as an integer. ifPay needs HOS_PAYOR 1 and a pay type of 1 or 2, so
    // HOS_PAYOR 2 or pay type 0 gives ifPay false.
    const int payType = IntegerValue::of(submitted.payType);
    const bool ifPay = context.parameters.number(QStringLiteral("HOS_PAYOR")) == 1 && (payType == 1 || payType == 2);
    return QVariantMap{{QStringLiteral("orderId"), submissionOrEmpty(submitted.orderId)},
                       {QStringLiteral("hosReturn"), submissionOrEmpty(submitted.hosReturn)},
                       {QStringLiteral("hosId"), submissionOrEmpty(context.hosId)},
                       {QStringLiteral("ifPay"), ifPay}};
}

QVariantMap RegistrationSubmission::unpaidOrderProperties(const Context &context, const QString &orderId)
{
    // An unpaid order always opens with ifPay true whatever the parameters, and orderId goes in as
    // given, without the null-to-empty step.
    return QVariantMap{{QStringLiteral("orderId"), orderId},
                       {QStringLiteral("hosId"), submissionOrEmpty(context.hosId)},
                       {QStringLiteral("ifPay"), true}};
}

bool RegistrationSubmission::opensUnpaidOrder(const Context &context)
{
    // Only NEED_TO_PAY_ORDERS exactly 1 opens the detail.
    return context.parameters.number(QStringLiteral("NEED_TO_PAY_ORDERS")) == 1;
}

bool RegistrationSubmission::recordsOfChosenHospital(const Context &context)
{
    // The counterpart of showsHospitalRow: appMode 1 hides the hospital row and lists the chosen
    // hospital's records.
    return context.appMode == 1;
}
