#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates of the booking and payment screens, read and written in the
// service's time zone so a phone abroad shows the hospital's days.
class ServiceCalendar
{
public:
    // "yyyyMMdd", "yyyy/MM/dd", "yyyy/MM/dd HH:mm:ss"
    static QDate dateFromDigits(const QString &text); // invalid unless exactly eight digits form a date
    static QString digitsFromDate(const QDate &date);
    static QString slashedDate(const QDate &date);
    static QDateTime dateTimeFromSlashed(const QString &text); // invalid when the text does not match
    static QString slashedDateTime(const QDateTime &moment);

    // 1 Sunday ... 7 Saturday; 0 for an invalid date.
    static int weekday(const QDate &date);
    // "周日" ... "周六"; empty for an invalid date.
    static QString weekdayName(const QDate &date);

    static QDate today();
};
