#include "messages/MessageDates.h"

#include <QDateTime>
#include <QTimeZone>
#include <limits>
#include <gtest/gtest.h>

TEST(MessageDates, StoredDatesOrderByTheirLeadingDigitsAndShowTheirDay)
{
    struct Case
    {
        const char *stored;
        qint64 timeInterval;
        qint64 seconds;
    };
    const Case cases[] = {
        {"1796904000000", 1796904000000, 1796904000},
        {"1796904000999.999999", 1796904000999, 1796904000},   // a fired reminder's "%f" form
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
    // Noon UTC is the same day in every device zone.
    EXPECT_EQ(MessageDates::dayText(QStringLiteral("1796904000000.000000")), QStringLiteral("2026/12/10"));
    const QString line = MessageDates::listDateText(QStringLiteral("1796904000000"));
    EXPECT_EQ(line, QDateTime::fromSecsSinceEpoch(1796904000).toString(QStringLiteral("  yyyy/MM/dd HH:mm  ")));
    EXPECT_TRUE(line.startsWith(QStringLiteral("  2026/12/10 ")));
    EXPECT_TRUE(line.endsWith(QStringLiteral("  ")));
}
