/*
 * Rewrites service date texts for display, parsing and formatting with the C locale so the result
 * does not follow the user's locale.
 */
#include "reports/models/DateDisplayManager.h"

#include <QDateTime>
#include <QLocale>

QString DateDisplayManager::dateString(const QString &date, const QString &from, const QString &to)
{
    if (date.isEmpty())
        return QStringLiteral("暂无");
    const QDateTime parsed = QLocale::c().toDateTime(date, from);
    if (!parsed.isValid())
        return date;
    return QLocale::c().toString(parsed, to);
}

QString DateDisplayManager::jsonDateStringToDateString(const QString &json, const QString &format)
{
    const qsizetype open = json.indexOf(u'(');
    const qsizetype close = json.indexOf(u')');
    const QString digits = open >= 0 && close > open ? json.mid(open + 1, close - open - 1) : QString();
    // Milliseconds are cut to whole seconds. Text without both parentheses, or that is no number,
    // gives 0 and so the epoch's own instant.
    const qint64 seconds = digits.toLongLong() / 1000;
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds);
    return QLocale::c().toString(moment, format.isEmpty() ? QStringLiteral("yyyy/MM/dd") : format);
}
