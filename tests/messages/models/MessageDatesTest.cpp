/*
 * Tests MessageDates. A stored date text is read as milliseconds from its leading digits, and
 * seconds are those milliseconds divided by 1000. The moments are shown in Shanghai time whatever
 * the device's zone is.
 */
#include "messages/models/MessageDates.h"

#include <QDateTime>
#include <QTimeZone>
#include <limits>
#include <gtest/gtest.h>

TEST(MessageDates, StoredDatesOrderByTheirLeadingDigits)
{
    struct Case
    {
        const char *stored;
        qint64 timeInterval;
        qint64 seconds;
    };
    // A fraction is cut off, a leading space is allowed, -1000 ms is -1 s, and texts without
    // digits give 0. Too many digits clamp to the largest qint64, and its seconds are that value
    // divided by 1000.
    const Case cases[] = {
        {"1796904000000", 1796904000000, 1796904000},
        {"1796904000999.999999", 1796904000999, 1796904000}, // a fired reminder's "%f" form
        {" 1796904000000", 1796904000000, 1796904000},
        {"-1000", -1000, -1},
        {"", 0, 0},
        {"abc", 0, 0},
        {"99999999999999999999999", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() / 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(MessageDates::timeInterval(QLatin1String(c.stored)), c.timeInterval);
        EXPECT_EQ(MessageDates::seconds(QLatin1String(c.stored)), c.seconds);
    }
}

TEST(MessageDates, MomentsShowInTheHospitalsZoneWhateverTheDevicesZone)
{
    // The tests also run under other device zones (see the test list).
    struct Case
    {
        QDateTime moment;
        const char *line, *day;
    };
    const QTimeZone utc = QTimeZone::utc();
    // Shanghai is UTC+8, so 01:04 UTC shows as 09:04. The list text has two spaces on each side.
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 10), QTime(1, 4), utc), "  2026/12/10 09:04  ", "2026/12/10"},
        // Evening in UTC is already the next day in Shanghai.
        {QDateTime(QDate(2026, 12, 9), QTime(17, 30), utc), "  2026/12/10 01:30  ", "2026/12/10"},
        {QDateTime(QDate(2026, 12, 10), QTime(15, 59), utc), "  2026/12/10 23:59  ", "2026/12/10"},
    };
    for (const Case &c : cases) {
        // The ".000000" suffix makes the stored text look the way fired reminders store their
        // dates.
        const QString stored = QString::number(c.moment.toMSecsSinceEpoch()) + QStringLiteral(".000000");
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(MessageDates::listDateText(stored), QString::fromUtf8(c.line));
        EXPECT_EQ(MessageDates::dayText(stored), QString::fromUtf8(c.day));
    }
}
