/*
 * Derives a queue entry's display texts from a SingleLineNumber and sizes its row from which of
 * them are empty. rowHeight calls curNo, no and showsHospital, so changing any of those changes
 * the row height as well.
 */
#include "registration/models/LineNumberRules.h"

#include "platform/json/IntegerValue.h"
#include "registration/models/HalfDay.h"

#include <QDate>

namespace {

// The row with every line shown is 150 high; each collapsed line takes off 26.
constexpr int kQueueFullHeight = 150;
constexpr int kQueueLineHeight = 26;

QString halfDayLabel(const QString &ampm)
{
    const QString name = HalfDay::name(IntegerValue::of(ampm));
    // A code without a half-day name shows 暂无, which lineNumberTime then tests for.
    return name.isEmpty() ? QStringLiteral("暂无") : name;
}

} // namespace

QString LineNumberRules::curNo(const SingleLineNumber &entry)
{
    return entry.curNo.isEmpty() ? QStringLiteral("") : entry.curNo;
}

QString LineNumberRules::no(const SingleLineNumber &entry)
{
    return entry.no.isEmpty() ? QStringLiteral("") : entry.no;
}

QString LineNumberRules::docName(const SingleLineNumber &entry)
{
    // Only a null name is replaced; an empty non-null name passes through unchanged.
    return entry.docName.isNull() ? QStringLiteral("") : entry.docName;
}

QString LineNumberRules::hosName(const SingleLineNumber &entry)
{
    return entry.hosName.isEmpty() ? QString() : entry.hosName;
}

QString LineNumberRules::updateTime(const SingleLineNumber &entry)
{
    // An empty update time gives empty text rather than a bare 更新于： caption.
    return entry.updateTime.isEmpty() ? QStringLiteral("") : QStringLiteral("更新于：%1").arg(entry.updateTime);
}

QString LineNumberRules::lineNumberTime(const SingleLineNumber &entry)
{
    const QString label = halfDayLabel(entry.ampm);
    // visitDate must be eight digits in yyyyMMdd form; anything else gives an invalid date and no
    // date text, otherwise it becomes slashed year/month/day.
    const QDate date = QDate::fromString(entry.visitDate, QStringLiteral("yyyyMMdd"));
    const QString dateText = date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    // A doctor time takes precedence over the half-day label, joined to the date by two spaces
    // when a date exists.
    if (!entry.docTime.isEmpty())
        return dateText.isEmpty() ? entry.docTime : QStringLiteral("%1  %2").arg(dateText, entry.docTime);
    // Without a half-day name the date shows alone, and 暂无 only when there is no date either.
    if (label == QStringLiteral("暂无"))
        return dateText.isEmpty() ? label : dateText;
    return dateText.isEmpty() ? label : QStringLiteral("%1  %2").arg(dateText, label);
}

bool LineNumberRules::showsHospital(const SingleLineNumber &entry, bool singleHospitalBuild)
{
    return !singleHospitalBuild && !hosName(entry).isEmpty();
}

int LineNumberRules::rowHeight(const SingleLineNumber &entry, bool singleHospitalBuild)
{
    // E.g. an entry with curNo set, no empty and a single-hospital build: 150 − 26 − 26 = 98.
    int height = kQueueFullHeight;
    if (curNo(entry).isEmpty())
        height -= kQueueLineHeight;
    if (no(entry).isEmpty())
        height -= kQueueLineHeight;
    if (!showsHospital(entry, singleHospitalBuild))
        height -= kQueueLineHeight;
    return height;
}
