#pragma once

#include "reports/models/CheckReportModel.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// One report of the report lists: an inspection report (101001) or a lab
// row (101003). Texts as sent, a number as its digits.
struct ReportListRow
{
    QString repId;
    QString repName;   // an inspection report's name
    QString labName;   // a lab row's name: the repName of the first report of its list
    QString actNumber; // sent back when the report is asked for
    // What the health file's visit detail keeps of a report: its day and, for a lab row, its specimen.
    QString examDate;
    QString labTestDate;
    QString specimen;
    // None when absent or null.
    std::optional<QString> regTime;
    std::optional<QString> repTime;
    // Only a report time sent as a text dates a report in the lists.
    bool repTimeIsText = false;
    // The row as the inspection detail takes it, its dates already yyyy/MM/dd.
    CheckReportModel report;

    // Refused when the row cannot be read as the inspection detail's report.
    static std::optional<ReportListRow> from(const QJsonObject &row);

    bool operator==(const ReportListRow &) const = default;
};
