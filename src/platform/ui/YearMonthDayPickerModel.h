#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The rows of a three-wheel year / month / day picker that offers no day after
// a latest day and never a day its month does not have: the month wheel of
// the latest year stops at the latest month, the day wheel at the latest day
// in that month and at the month's length (leap years included) otherwise. A
// selected row beyond a wheel's rows falls back to its last row, as a wheel
// shows it.
class YearMonthDayPickerModel
{
public:
    enum Component { Year = 0, Month = 1, Day = 2 };

    explicit YearMonthDayPickerModel(const QDate &latest = QDate::currentDate(), int firstYear = 1970);

    QDate latest() const { return m_latest; }
    int rowCount(int component) const;
    QString rowText(int component, int row) const; // "2015", "3", "5"

    int selectedRow(int component) const;
    void select(int component, int row);

    QDate selectedDate() const;
    // The selected day written "%d年%02d月%02d日" (2015年03月05日).
    QString selectedText() const;
    // Selects the day of a "yyyy年MM月dd日" text (characters 0-3, 5-6, 8-9).
    void setTimeString(const QString &text);

    static int daysInMonth(int year, int month);

private:
    int year() const { return m_firstYear + m_rows[Year]; }
    void clampRows();

    QDate m_latest;
    int m_firstYear;
    int m_rows[3] = {0, 0, 0};
};
