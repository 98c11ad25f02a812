/*
 * Reads the store's millisecond text by hand and formats it in the service zone. timeInterval
 * parses only a leading sign and digits, seconds drops the milliseconds, and the two text
 * functions format those seconds.
 */
#include "messages/models/MessageDates.h"

#include "platform/foundation/Clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <limits>

qint64 MessageDates::timeInterval(const QString &dateColumn)
{
    const QString text = dateColumn.trimmed();
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    // The loop stops at the first non-digit, so "1765000000000.000000" yields 1765000000000 and
    // "abc" yields 0.
    for (; i < text.size() && text.at(i).isDigit(); ++i) {
        const int digit = text.at(i).digitValue();
        // Saturates instead of overflowing on an absurdly long text.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

qint64 MessageDates::seconds(const QString &dateColumn)
{
    // Integer division truncates toward zero: -1500 gives -1, not -2.
    return timeInterval(dateColumn) / 1000;
}

QString MessageDates::listDateText(const QString &dateColumn)
{
    return QDateTime::fromSecsSinceEpoch(seconds(dateColumn), Clock::serviceTimeZone())
        .toString(QStringLiteral("  yyyy/MM/dd HH:mm  "));
}

QString MessageDates::dayText(const QString &dateColumn)
{
    return QDateTime::fromSecsSinceEpoch(seconds(dateColumn), Clock::serviceTimeZone())
        .toString(QStringLiteral("yyyy/MM/dd"));
}
