#include "registration/models/SlotList.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"
#include "registration/models/DecimalText.h"
#include "registration/models/ScheduleRules.h"

#include <algorithm>

namespace {

QString slotOrEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QList<QJsonObject> SlotList::inAnswerOrder(const QJsonArray &dataList)
{
    QList<QJsonObject> rows;
    for (const QJsonValue &entry : dataList) {
        if (entry.isObject())
            rows.append(entry.toObject());
    }
    return rows;
}

QList<QJsonObject> SlotList::byNumber(const QJsonArray &dataList)
{
    QList<QJsonObject> rows = inAnswerOrder(dataList);
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QJsonValue left = a.value(QStringLiteral("numId"));
        const QJsonValue right = b.value(QStringLiteral("numId"));
        const qint64 l = IntegerValue::of64(left);
        const qint64 r = IntegerValue::of64(right);
        if (l != r)
            return l < r;
        return DecimalText::value(left) < DecimalText::value(right);
    });
    return rows;
}

QString SlotList::text(const QJsonObject &slot, const char *key)
{
    return ServiceValue::text(slot.value(QString::fromUtf8(key)));
}

QString SlotList::gridTimeText(const QJsonObject &slot)
{
    if (slot.contains(QStringLiteral("startTime")) && slot.contains(QStringLiteral("endTime")))
        return QStringLiteral("%1~%2").arg(text(slot, "startTime"), text(slot, "endTime"));
    return text(slot, "timeDesc");
}

QString SlotList::listTimeText(const QJsonObject &slot)
{
    return QStringLiteral("%1~%2").arg(text(slot, "startTime"), text(slot, "endTime"));
}

double SlotList::fee(const SingleSch &sch)
{
    return DecimalText::value(sch.regFee) + DecimalText::value(sch.fee);
}

QString SlotList::gridDate(const SingleSch &sch)
{
    const QString date = ScheduleRules::schDate(sch);
    return QStringLiteral("%1/%2/%3").arg(date.mid(0, 4), date.mid(4, 2), date.mid(6, 2));
}

QString SlotList::listDate(const SingleSch &sch)
{
    const QDate date = ServiceCalendar::dateFromDigits(ScheduleRules::schDate(sch));
    const QString slashed = date.isValid() ? ServiceCalendar::slashedDate(date) : QString();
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
    return QStringLiteral("%1: %2元").arg(label, QString::number(fee(sch), 'f', 2));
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
