/*
 * Converts between the service's date text formats and Qt dates, pins parsed and printed times to
 * the service's zone, and takes today from the app clock.
 */
#include "platform/foundation/ServiceCalendar.h"

#include "platform/foundation/Clock.h"

#include <QStringList>

namespace {

bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QDate ServiceCalendar::dateFromDigits(const QString &text)
{
    // Only eight ASCII digits reach the parser; an impossible date still fails in fromString.
    if (text.size() != 8 || !allDigits(text))
        return {};
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

QString ServiceCalendar::digitsFromDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString ServiceCalendar::slashedDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QDateTime ServiceCalendar::dateTimeFromSlashed(const QString &text)
{
    QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    if (!moment.isValid())
        return {};
    // Read as a wall-clock time of the service's zone, not the device's.
    return QDateTime(moment.date(), moment.time(), Clock::serviceTimeZone());
}

QString ServiceCalendar::slashedDateTime(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    // A moment is printed in the service's zone whatever zone it carries, so 00:30 UTC prints as
    // 08:30.
    return moment.toTimeZone(Clock::serviceTimeZone()).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

int ServiceCalendar::weekday(const QDate &date)
{
    if (!date.isValid())
        return 0;
    // Qt counts Monday 1 .. Sunday 7; the service's screens count Sunday first.
    return date.dayOfWeek() % 7 + 1;
}

QString ServiceCalendar::weekdayName(const QDate &date)
{
    static const QStringList names = {QStringLiteral("周日"), QStringLiteral("周一"), QStringLiteral("周二"),
                                      QStringLiteral("周三"), QStringLiteral("周四"), QStringLiteral("周五"),
                                      QStringLiteral("周六")};
    // For example, Qt's Sunday 7 gives 7 % 7 + 1 = 1, the first name, and Monday 1 gives 2.
    const int day = weekday(date);
    return day == 0 ? QString() : names.at(day - 1);
}

QDate ServiceCalendar::today()
{
    // Today follows the app clock and the service's zone, so near midnight it can differ from the
    // device's own day.
    return Clock::now().date();
}
