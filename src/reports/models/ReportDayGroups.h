#pragma once

#include "reports/models/ReportListRow.h"

#include <QList>
#include <QString>

// Report list rows grouped by report day: the newest day first, the latest
// report of a day first, the reports without a date in one group at the end.
class ReportDayGroups
{
public:
    static QList<QList<ReportListRow>> group(const QList<ReportListRow> &reports);

    // The report day of a row as yyyy/MM/dd; empty for an undated row or one
    // of fewer than eight characters.
    static QString handleTimeFormat(const QString &text);
    // "  2016/05/12", or "  未知" for the undated group.
    static QString headerText(const QList<ReportListRow> &group);
    // The name a row shows: an inspection's repName, a lab row's first report's.
    static QString rowName(const ReportListRow &report, bool lab);

    // The time that dates a row: empty unless sent as a text.
    static QString repTime(const ReportListRow &report);
};
