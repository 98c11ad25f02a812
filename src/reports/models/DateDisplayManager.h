#pragma once

#include <QString>

// Dates of the report summaries as the service sends them, rewritten for display.
class DateDisplayManager
{
public:
    // Absent or empty -> "暂无"; a text that does not parse with `from` comes back unchanged.
    static QString dateString(const QString &date, const QString &from, const QString &to);
    // "/Date(1462982400000)/" -> the instant in `format` ("yyyy/MM/dd" when empty),
    // read from the whole seconds of the milliseconds between the first "(" and ")".
    static QString jsonDateStringToDateString(const QString &json, const QString &format = QString());
};
