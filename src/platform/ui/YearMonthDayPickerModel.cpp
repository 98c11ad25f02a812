/*
 * Holds one selected row per wheel as an offset: year row 0 is firstYear, and month and day rows
 * are the number minus one. The rows a wheel offers depend on the rows selected in the wheels
 * before it, so after every change clampRows pulls each row back into the range its wheel has now.
 * The latest day bounds all three wheels.
 */
#include "platform/ui/YearMonthDayPickerModel.h"

#include <QtGlobal>

// A latest day that is invalid or before firstYear becomes 1 January of firstYear, so every wheel
// keeps at least one row.
YearMonthDayPickerModel::YearMonthDayPickerModel(const QDate &latest, int firstYear)
    : m_latest(latest.isValid() && latest.year() >= firstYear ? latest : QDate(firstYear, 1, 1)), m_firstYear(firstYear)
{
    m_rows[Year] = m_latest.year() - m_firstYear;
    m_rows[Month] = m_latest.month() - 1;
    m_rows[Day] = m_latest.day() - 1;
}

int YearMonthDayPickerModel::daysInMonth(int year, int month)
{
    switch (month) {
    case 2:
        // This is the Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int YearMonthDayPickerModel::rowCount(int component) const
{
    switch (component) {
    case Year:
        return m_latest.year() - m_firstYear + 1;
    case Month:
        // With latest 2015-03-05, the year 2015 has 3 month rows and every other year has 12.
        return year() == m_latest.year() ? m_latest.month() : 12;
    case Day: {
        const int month = m_rows[Month] + 1;
        if (year() == m_latest.year() && month == m_latest.month())
            return m_latest.day();
        return daysInMonth(year(), month);
    }
    default:
        return 0;
    }
}

QString YearMonthDayPickerModel::rowText(int component, int row) const
{
    if (row < 0 || row >= rowCount(component))
        return QString();
    return QString::number(component == Year ? m_firstYear + row : row + 1);
}

int YearMonthDayPickerModel::selectedRow(int component) const
{
    return component >= Year && component <= Day ? m_rows[component] : -1;
}

void YearMonthDayPickerModel::select(int component, int row)
{
    if (component < Year || component > Day)
        return;
    // Only the low end is bounded here. clampRows bounds the high end and refits the wheels that
    // depend on this one.
    m_rows[component] = qMax(0, row);
    clampRows();
}

void YearMonthDayPickerModel::clampRows()
{
    // The order matters: the month count uses the already clamped year, and the day count the
    // clamped month. For example, 31 January 2015 moved to February clamps day row 30 to 27.
    for (int component : {Year, Month, Day})
        m_rows[component] = qBound(0, m_rows[component], rowCount(component) - 1);
}

QDate YearMonthDayPickerModel::selectedDate() const
{
    return QDate(year(), m_rows[Month] + 1, m_rows[Day] + 1);
}

QString YearMonthDayPickerModel::selectedText() const
{
    return QStringLiteral("%1年%2月%3日")
        .arg(year())
        .arg(m_rows[Month] + 1, 2, 10, QLatin1Char('0'))
        .arg(m_rows[Day] + 1, 2, 10, QLatin1Char('0'));
}

void YearMonthDayPickerModel::setTimeString(const QString &text)
{
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    // The parts are read from fixed positions: 2015年03月05日 gives 2015, 3 and 5. If any part is not
    // a number, the selection is left as it was. Values out of range are clamped, so year 1960
    // becomes row 0.
    const int y = text.mid(0, 4).toInt(&yearOk);
    const int m = text.mid(5, 2).toInt(&monthOk);
    const int d = text.mid(8, 2).toInt(&dayOk);
    if (!yearOk || !monthOk || !dayOk)
        return;
    m_rows[Year] = y - m_firstYear;
    m_rows[Month] = m - 1;
    m_rows[Day] = d - 1;
    clampRows();
}
