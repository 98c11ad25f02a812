#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// Report list rows grouped by report day: the newest day first, the latest
// report of a day first, the reports without a date in one group at the end.
class ReportDayGroups
{
public:
    static QList<QList<QJsonObject>> group(const QList<QJsonObject> &reports);

    // The report day of a row as yyyy/MM/dd; empty for an undated row or one
    // of fewer than eight characters.
    static QString handleTimeFormat(const QString &text);
    // "  2016/05/12", or "  未知" for the undated group.
    static QString headerText(const QList<QJsonObject> &group);
    // The name a row shows: an inspection's repName, a lab row's first report's.
    static QString rowName(const QJsonObject &report, bool lab);

    static QString repTime(const QJsonObject &report); // empty when not a text
};
