#pragma once

#include <QString>
#include <QtGlobal>

// Message moments as the message store keeps them: milliseconds since 1970
// in decimal text ("1765000000000", or "1765000000000.000000" for a fired
// reminder). Shown in the hospital's zone, Asia/Shanghai, as the reminders
// are set, whatever the device's zone.
class MessageDates
{
public:
    // The integer part divided by 1000; 0 for a text without leading digits.
    static qint64 seconds(const QString &dateColumn);
    // The leading digits (and sign) as a signed 64-bit number, for ordering.
    static qint64 timeInterval(const QString &dateColumn);
    // "  yyyy/MM/dd HH:mm  ": the date line of list rows and the queue call.
    static QString listDateText(const QString &dateColumn);
    // "yyyy/MM/dd".
    static QString dayText(const QString &dateColumn);
};
