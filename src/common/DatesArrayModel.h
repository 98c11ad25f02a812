#pragma once

#include <QDateTime>
#include <QStringList>

// The choices of a one-week date chooser: today and the next seven days.
class DatesArrayModel
{
public:
    // From the current date in the device's time zone.
    DatesArrayModel();
    explicit DatesArrayModel(const QDateTime &now);

    // "不限", then each day as "yyyy年MM月dd日 周X".
    QStringList dateArray() const { return m_dateArray; }
    // The same days without "不限".
    QStringList chooseMoreDatesArray() const { return m_chooseMoreDatesArray; }
    // Each day as "周X", a line break and "MM/dd".
    QStringList appointmentDateArray() const { return m_appointmentDateArray; }

    // By Qt's day of week, Monday 1 ... Sunday 7: "一" ... "日".
    static QString weekdayName(int dayOfWeek);

private:
    QStringList m_dateArray;
    QStringList m_chooseMoreDatesArray;
    QStringList m_appointmentDateArray;
};
