/*
 * Turns outpatient charge data into screen text and request arguments without touching any widget.
 * The date helpers try the eight-digit and dashed forms and hand back unreadable input unchanged.
 * The two state tables map a payState to a StateView, the settlement and by-date flows differing
 * only for paid and failed charges. The record builders carry a visit's fields into a
 * ChargeRecord, whose own detail arguments the by-date query reuses.
 */
#include "payments/models/OutpatientChargeRules.h"

#include "platform/json/WholeNumber.h"

#include <QDate>
#include <QDateTime>

namespace {
const QString kDashedDate = QStringLiteral("yyyy-MM-dd");
const QString kEightDigitDate = QStringLiteral("yyyyMMdd");

// 1 (Sunday) to 7 as "星期日" … "星期六".
QString dayName(int day)
{
    // Indexed by day - 1, so 1 gives "日" and 7 gives "六"; days outside 1 to 7 return null instead
    // of reading past the list.
    static const QStringList names{QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                                   QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                   QStringLiteral("六")};
    if (day < 1 || day > 7)
        return QString();
    return QStringLiteral("星期") + names.at(day - 1);
}

} // namespace

bool OutpatientChargeRules::isPlaceholderCardNumber(const QString &number)
{
    return number == u"未设置默认卡" || number == u"请选择诊疗卡";
}

QString OutpatientChargeRules::weekdayName(const QString &weekday)
{
    // Read strictly: " 7元" or "1e400" names no day.
    const std::optional<qint64> day = WholeNumber::of(QStringView(weekday));
    // The range is checked on the 64-bit value before the cast to int, so 8 or a huge number never
    // reaches dayName.
    return day && *day >= 1 && *day <= 7 ? dayName(int(*day)) : QString();
}

QString OutpatientChargeRules::dateWithWeekday(const QString &resDate)
{
    QDate date = QDate::fromString(resDate, kEightDigitDate);
    // The dashed form is tried only when the eight-digit read fails; either way the result is
    // written dashed. For the weekday, Sunday's 7 becomes 7 % 7 + 1 = 1 ("星期日") and Monday's 1
    // becomes 2 ("星期一").
    if (!date.isValid())
        date = QDate::fromString(resDate, kDashedDate);
    if (!date.isValid())
        return resDate;
    // Qt counts Monday 1 … Sunday 7; the names count Sunday 1.
    return date.toString(kDashedDate) + QLatin1Char(' ') + dayName(date.dayOfWeek() % 7 + 1);
}

QString OutpatientChargeRules::eightDigitDate(const QString &resDate)
{
    const QDate date = QDate::fromString(resDate, kDashedDate);
    // Only a valid dashed date is rewritten; an eight-digit date or any other text passes through
    // as given.
    return date.isValid() ? date.toString(kEightDigitDate) : resDate;
}

QString OutpatientChargeRules::createTimeText(const QString &createTime)
{
    const QDateTime time = QDateTime::fromString(createTime, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // Seconds are dropped on the way out; text not matching the slashed pattern exactly is shown
    // as it came.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : createTime;
}

OutpatientChargeRules::StateView OutpatientChargeRules::settlementState(int payState)
{
    // States 1 and 3 read alike; any other value gives a default StateView whose known is false.
    switch (payState) {
    case 0:
        return {true, QStringLiteral("已付费"), false, false, false, false};
    case 1:
    case 3:
        return {true, QStringLiteral("未付费"), true, true, false, false};
    case 2:
        return {true, QStringLiteral("失败"), true, false, false, false};
    default:
        return {};
    }
}

OutpatientChargeRules::StateView OutpatientChargeRules::byDateState(int payState)
{
    // Unlike the settlement table, a paid by-date charge shows its QR item, and a failed one
    // raises the time-out alert instead of red text or a pay button.
    switch (payState) {
    case 0:
        return {true, QStringLiteral("已付费"), false, false, false, true};
    case 1:
    case 3:
        return {true, QStringLiteral("未付费"), true, true, false, false};
    case 2:
        return {true, QStringLiteral("失败"), false, false, true, false};
    default:
        return {};
    }
}

VisitRecord OutpatientChargeRules::visitRecord(const VisitDateGroup &group, const VisitRow &visit)
{
    // Date and patient come from the group, the other fields from the visit row.
    return {visit.deptName, visit.docName, visit.appointmentNumber, visit.transactNo, group.resDate, group.patientId};
}

ChargeRecord OutpatientChargeRules::chargeRecord(const VisitRecord &visit, const ChargeRow &charge, int segment)
{
    // The visit date is converted to eight digits for the charge, and the last field is "1" only
    // for segment 0, "0" for every other segment.
    return {charge,           visit.appointmentNumber, eightDigitDate(visit.resDate),
            visit.transactNo, visit.patientId,         segment == 0 ? QStringLiteral("1") : QStringLiteral("0")};
}

QJsonObject OutpatientChargeRules::byDateDetailArgs(const ChargeRecord &charge, const QString &hosId)
{
    return charge.detailArgs(hosId);
}

QJsonObject OutpatientChargeRules::byDatePayArgs(const ChargeRecord &charge, const QString &hosId,
                                                 const QString &idCard, const QString &total, const QJsonArray &extend)
{
    // total and extend go in exactly as the caller gives them; every other field comes from the
    // charge record and its row.
    return {{QStringLiteral("hosId"), hosId},
            {QStringLiteral("cardId"), idCard},
            {QStringLiteral("appointmentNumber"), charge.appointmentNumber},
            {QStringLiteral("resDate"), charge.resDate},
            {QStringLiteral("transactNo"), charge.transactNo},
            {QStringLiteral("hosPatientId"), charge.patientId},
            {QStringLiteral("visitNo"), charge.charge.visitNo},
            {QStringLiteral("platOrderId"), charge.charge.platOrderId},
            {QStringLiteral("paySeq"), charge.charge.paySeq},
            {QStringLiteral("totalCost"), total},
            {QStringLiteral("extend"), extend}};
}
