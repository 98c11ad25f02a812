/*
 * Turns one schedule's slot answer and its schedule into what the slot screens show and send. from
 * reads the answer rows into dataList, and byNumber orders a copy of them. The static helpers take
 * a SingleSch and derive the date, header and fee lines and the arguments for asking its slots.
 */
#include "registration/models/SlotList.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include "models/DecimalText.h"
#include "models/MoneyText.h"
#include "registration/models/ScheduleRules.h"

#include <algorithm>

namespace {

// Swaps a null string for an empty, non-null one; other text, empty or not, passes as it is.
QString slotOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

std::optional<SlotList> SlotList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"dataList"});
    if (!rows)
        return std::nullopt;
    SlotList list;
    list.dataList = ServiceRows::read<ScheduleSlot>(*rows);
    return list;
}

QList<ScheduleSlot> SlotList::byNumber() const
{
    QList<ScheduleSlot> sorted = dataList;
    // Stable, so slots with equal numbers keep answer order. Integer values compare first, so "2"
    // comes before "10", and the decimal value only breaks integer ties.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ScheduleSlot &a, const ScheduleSlot &b) {
        const qint64 l = IntegerValue::of64(a.numId);
        const qint64 r = IntegerValue::of64(b.numId);
        if (l != r)
            return l < r;
        return DecimalText::value(a.numId) < DecimalText::value(b.numId);
    });
    return sorted;
}

std::optional<QString> SlotList::feeText(const SingleSch &sch)
{
    // Added as decimals, so a half cent of the sum is not moved by a binary remainder.
    const std::optional<QString> sum = MoneyText::sum({sch.regFee, sch.fee});
    // A sum that fails, as when either part is no amount, gives none rather than a partial fee.
    return sum ? MoneyText::amount(*sum) : std::nullopt;
}

QString SlotList::gridDate(const SingleSch &sch)
{
    const QString date = ScheduleRules::schDate(sch);
    // No check on length or digits: the pieces are cut at 0, 4 and 6, so a short date such as
    // "1234" gives "1234//".
    return QStringLiteral("%1/%2/%3").arg(date.mid(0, 4), date.mid(4, 2), date.mid(6, 2));
}

QString SlotList::listDate(const SingleSch &sch)
{
    const QDate date = ServiceCalendar::dateFromDigits(ScheduleRules::schDate(sch));
    const QString slashed = date.isValid() ? ServiceCalendar::slashedDate(date) : QString();
    // When the date is not valid the leading space is trimmed off, leaving only the half-day name,
    // or nothing.
    return QStringLiteral("%1 %2").arg(slashed, ScheduleRules::ampmName(sch.ampm)).trimmed();
}

QString SlotList::header(const SingleSch &sch, const QString &chosenDeptName, int *doctorStart)
{
    const QString dept = slotOrEmpty(ScheduleRules::deptName(sch, chosenDeptName));
    if (doctorStart)
        *doctorStart = int(dept.size()) + 3;
    return QStringLiteral("%1 - %2").arg(dept, ScheduleRules::docName(sch));
}

QString SlotList::listFeeLine(const QString &label, const SingleSch &sch)
{
    const std::optional<QString> fee = feeText(sch);
    return fee ? QStringLiteral("%1: %2元").arg(label, *fee) : QStringLiteral("%1: ").arg(label);
}

QJsonObject SlotList::requestArgs(const SingleSch &sch, const QString &hosId, const QString &appImei)
{
    return QJsonObject{{QStringLiteral("hosId"), slotOrEmpty(hosId)},
                       {QStringLiteral("docId"), slotOrEmpty(sch.docId)},
                       {QStringLiteral("deptId"), slotOrEmpty(sch.deptId)},
                       {QStringLiteral("schId"), slotOrEmpty(sch.schId)},
                       {QStringLiteral("schDate"), slotOrEmpty(ScheduleRules::schDate(sch))},
                       {QStringLiteral("ampm"), slotOrEmpty(sch.ampm)},
                       {QStringLiteral("docTitle"), ScheduleRules::docTitle(sch)},
                       {QStringLiteral("categor"), slotOrEmpty(sch.categor)},
                       {QStringLiteral("appImei"), appImei}};
}
