/*
 * Checks ServiceCalendar's conversions between QDate, eight-digit text, slash-separated text and
 * weekday numbers, and its reading of times on the service's wall clock. An invalid date passes
 * through every formatter as empty text or weekday 0 instead of failing. The last test pins Clock
 * to a fixed moment to read today() and restores the system clock afterwards, since Clock is
 * shared by later tests.
 */
#include "platform/foundation/Clock.h"
#include "platform/foundation/ServiceCalendar.h"

#include <gtest/gtest.h>

TEST(ServiceCalendar, WeekdaysCountSundayFirst)
{
    struct Case
    {
        const char *digits;
        int weekday;
        const char *name;
    };
    // 2026-12-13 is a Sunday.
    for (const Case &c : {Case{"20261213", 1, "周日"}, Case{"20261214", 2, "周一"}, Case{"20261215", 3, "周二"},
                          Case{"20261216", 4, "周三"}, Case{"20261217", 5, "周四"}, Case{"20261218", 6, "周五"},
                          Case{"20261219", 7, "周六"}, Case{"20240229", 5, "周四"}}) {
        // Weekdays number 1 for Sunday through 7 for Saturday; the leap-day case checks a day
        // outside the first week.
        const QDate date = ServiceCalendar::dateFromDigits(QString::fromLatin1(c.digits));
        EXPECT_EQ(ServiceCalendar::weekday(date), c.weekday) << c.digits;
        EXPECT_EQ(ServiceCalendar::weekdayName(date), QString::fromUtf8(c.name)) << c.digits;
    }
}

TEST(ServiceCalendar, OnlyEightDigitDatesRead)
{
    EXPECT_EQ(ServiceCalendar::slashedDate(ServiceCalendar::dateFromDigits(QStringLiteral("20261215"))),
              QStringLiteral("2026/12/15"));
    // The rejected inputs cover wrong lengths, separators, a leading blank, a non-digit, an
    // impossible month and a leap day in a non-leap year.
    for (const char *bad :
         {"", "2026121", "202612150", "2026-12-15", "20261315", "20250229", " 20261215", "2026121x"}) {
        const QDate date = ServiceCalendar::dateFromDigits(QString::fromLatin1(bad));
        EXPECT_FALSE(date.isValid()) << bad;
        EXPECT_EQ(ServiceCalendar::weekday(date), 0) << bad;
        EXPECT_TRUE(ServiceCalendar::weekdayName(date).isEmpty()) << bad;
        EXPECT_TRUE(ServiceCalendar::slashedDate(date).isEmpty()) << bad;
    }
    EXPECT_EQ(ServiceCalendar::digitsFromDate(QDate(2027, 1, 2)), QStringLiteral("20270102"));
}

TEST(ServiceCalendar, TimesAreTheServicesWallClock)
{
    const QDateTime moment = ServiceCalendar::dateTimeFromSlashed(QStringLiteral("2026/12/12 23:30:00"));
    ASSERT_TRUE(moment.isValid());
    // At this moment the service's wall clock is 8 hours ahead of UTC: 23:30 on the wall clock is
    // 15:30 UTC, and formatting the UTC value gives the wall-clock text back.
    EXPECT_EQ(moment.toUTC(), QDateTime(QDate(2026, 12, 12), QTime(15, 30), Qt::UTC));
    EXPECT_EQ(ServiceCalendar::slashedDateTime(moment.toUTC()), QStringLiteral("2026/12/12 23:30:00"));
    EXPECT_FALSE(ServiceCalendar::dateTimeFromSlashed(QStringLiteral("2026-12-12 23:30:00")).isValid());

    // 17:00 UTC is already the next day in the service's zone.
    Clock::setFixedMSecs(QDateTime(QDate(2026, 12, 12), QTime(17, 0), Qt::UTC).toMSecsSinceEpoch());
    EXPECT_EQ(ServiceCalendar::today(), QDate(2026, 12, 13));
    // Without this every later Clock reading would stay frozen at the fixed moment.
    Clock::useSystem();
}
