/*
 * Checks the picker models without any widgets. It covers the year-month-day model's rows and
 * selection against a latest day and a first year, the string model's starting row, the two-level
 * dependent model, and the date-time model's clamping in the service time zone. Each case builds a
 * fresh model, selects in the order a user would turn the wheels, then reads the row counts and
 * texts.
 */
#include "platform/foundation/Clock.h"
#include "platform/ui/DatePickerModel.h"
#include "platform/ui/DependentPickerModel.h"
#include "platform/ui/StringPickerModel.h"
#include "platform/ui/YearMonthDayPickerModel.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(YearMonthDayPickerModelTest, WheelsNeverOfferAnInvalidOrLaterDay)
{
    const QDate latest(2026, 3, 15);
    struct Case
    {
        const char *name;
        int year, month; // selected
        // The rows expected in the month and day wheels after the year and then the month are
        // selected.
        int monthRows, dayRows;
    };
    const Case cases[] = {
        {"latest month stops at the latest day", 2026, 3, 3, 15},
        {"an earlier month of the latest year is whole", 2026, 1, 3, 31},
        {"February of the latest year", 2026, 2, 3, 28},
        {"an earlier year offers every month", 2025, 12, 12, 31},
        {"leap February 2024", 2024, 2, 12, 29},
        {"leap February 2000", 2000, 2, 12, 29},
        {"February 2023", 2023, 2, 12, 28},
        {"February 1900 is no leap year", 1900, 2, 12, 28},
        {"April has 30", 2023, 4, 12, 30},
    };
    for (const Case &c : cases) {
        // The year wheel here starts at 1900, so the year row is the year minus 1900 and the month
        // row is the month minus 1. For example, 1900 is row 0.
        YearMonthDayPickerModel model(latest, 1900);
        model.select(YearMonthDayPickerModel::Year, c.year - 1900);
        model.select(YearMonthDayPickerModel::Month, c.month - 1);
        EXPECT_EQ(model.rowCount(YearMonthDayPickerModel::Month), c.monthRows) << c.name;
        EXPECT_EQ(model.rowCount(YearMonthDayPickerModel::Day), c.dayRows) << c.name;
        // Row dayRows is one past the last day, so its text is empty. In a common February, row 28
        // (the 29th) does not exist.
        EXPECT_EQ(model.rowText(YearMonthDayPickerModel::Day, c.dayRows), QString()) << c.name;
    }
    // Without a first year, the year wheel starts at 1970, giving 57 rows up to the latest year.
    // The model starts selected on the latest day.
    YearMonthDayPickerModel model(latest);
    EXPECT_EQ(model.rowCount(YearMonthDayPickerModel::Year), 2026 - 1970 + 1);
    EXPECT_EQ(model.rowText(YearMonthDayPickerModel::Year, 0), QStringLiteral("1970"));
    EXPECT_EQ(model.selectedDate(), latest);
}

TEST(YearMonthDayPickerModelTest, SelectionFollowsTheLimitsAndIsWrittenPadded)
{
    struct Case
    {
        const char *name;
        // The year row counts from 1970, so row 45 is 2015 and row 56 is the latest year. Month
        // and day rows count from 0.
        QList<QPair<int, int>> selections; // component, row
        QString text;
    };
    // The order of selections matters. In the third case, day row 30 (the 31st) is chosen before
    // February and is pulled back to the 28th. In the last case, moving to year row 56 clamps the
    // month and the day to the latest day.
    const Case cases[] = {
        {"2015-03-05 is padded", {{0, 45}, {1, 2}, {2, 4}}, QStringLiteral("2015年03月05日")},
        {"two-digit month and day", {{0, 45}, {1, 10}, {2, 11}}, QStringLiteral("2015年11月12日")},
        {"day 31 then February: 31 February is never chosen",
         {{0, 53}, {2, 30}, {1, 1}},
         QStringLiteral("2023年02月28日")},
        {"leap day kept in a leap year", {{0, 54}, {1, 1}, {2, 28}}, QStringLiteral("2024年02月29日")},
        {"moving to the latest year pulls month and day back",
         {{0, 50}, {1, 11}, {2, 30}, {0, 56}},
         QStringLiteral("2026年03月15日")},
    };
    for (const Case &c : cases) {
        YearMonthDayPickerModel model(QDate(2026, 3, 15));
        for (const auto &s : c.selections)
            model.select(s.first, s.second);
        EXPECT_EQ(model.selectedText(), c.text) << c.name;
        EXPECT_TRUE(model.selectedDate().isValid()) << c.name;
        // Whatever the order, the selection stays a real date no later than the latest day.
        EXPECT_LE(model.selectedDate(), model.latest()) << c.name;
    }
}

TEST(YearMonthDayPickerModelTest, TimeStringSelectsItsDay)
{
    const struct
    {
        const char *text;
        const char *selected;
    } cases[] = {
        {"2026年03月10日", "2026年03月10日"},
        {"2015年02月28日", "2015年02月28日"},
        {"2030年12月31日", "2026年03月15日"}, // after the latest day: the latest day
        {"not a date", "2026年03月15日"},     // unreadable: stays
    };
    for (const auto &c : cases) {
        YearMonthDayPickerModel model(QDate(2026, 3, 15));
        // Year row 0 and then row 56 leave the latest year selected. The string then replaces the
        // selection: it is clamped to the latest day when it is later, and leaves the selection
        // unchanged when unreadable.
        model.select(YearMonthDayPickerModel::Year, 0);
        model.select(YearMonthDayPickerModel::Year, 56);
        model.setTimeString(QString::fromUtf8(c.text));
        EXPECT_EQ(model.selectedText(), QString::fromUtf8(c.selected)) << c.text;
    }
}

TEST(StringPickerModelTest, StartsOnAValidRow)
{
    const QStringList rows{QStringLiteral("1公里"), QStringLiteral("2公里"), QStringLiteral("5公里")};
    const struct
    {
        QStringList rows;
        int initial;
        int selected;
    } cases[] = {{rows, 2, 2}, {rows, -1, 0}, {rows, 3, 0}, {{}, 0, -1}};
    for (const auto &c : cases) {
        StringPickerModel model(c.rows, c.initial);
        EXPECT_EQ(model.selectedRow(), c.selected);
        EXPECT_EQ(model.selectedText(), c.selected >= 0 ? c.rows.at(c.selected) : QString());
    }
}

TEST(DependentPickerModelTest, SecondColumnFollowsTheFirst)
{
    // The three groups hold three, one and zero entries. The second wheel lists the entries of the
    // selected group.
    DependentPickerModel model(
        {{QStringLiteral("药物"), {QStringLiteral("青霉素"), QStringLiteral("头孢"), QStringLiteral("磺胺")}},
         {QStringLiteral("食物"), {QStringLiteral("海鲜")}},
         {QStringLiteral("其他"), {}}});
    EXPECT_EQ(model.rowCount(0), 3);
    EXPECT_EQ(model.rowCount(1), 3);
    model.select(1, 2);
    EXPECT_EQ(model.selectedEntry(), QStringLiteral("磺胺"));
    // Moving to a one-entry group clamps the kept row 2 down to 0, the group's last.
    model.select(0, 1);
    EXPECT_EQ(model.rowCount(1), 1);
    EXPECT_EQ(model.selectedEntry(), QStringLiteral("海鲜")) << "the kept row falls back to the group's last";
    // A group with no entries leaves the second wheel unselected and the entry empty, while the
    // group itself is still reported.
    model.select(0, 2);
    EXPECT_EQ(model.selectedRow(1), -1);
    EXPECT_EQ(model.selectedEntry(), QString());
    EXPECT_EQ(model.selectedGroup(), QStringLiteral("其他"));
}

TEST(DatePickerModelTest, ValueStaysWithinTheLimitsInTheServiceZone)
{
    TestEnvironment env;
    const QTimeZone shanghai = Clock::serviceTimeZone();
    // The fixed clock makes Clock::now a known instant, which then serves as the date model's
    // maximum.
    Clock::setFixedMSecs(QDateTime(QDate(2026, 3, 15), QTime(10, 30), shanghai).toMSecsSinceEpoch());

    DatePickerModel date(DatePickerModel::Mode::Date);
    date.setMinimum(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    date.setMaximum(Clock::now());
    // Values past the limits clamp to them, and the text is written in the service zone. 23:30 UTC
    // is already the next morning in Shanghai, eight hours ahead, which moves the leap day to the
    // first of March.
    const struct
    {
        QDateTime in;
        QString out;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 16), QTime(0, 0), shanghai), QStringLiteral("2026/03/15")}, // no day after today
        {QDateTime(QDate(1969, 12, 31), QTime(0, 0), Qt::UTC), QStringLiteral("1970/01/01")},
        {QDateTime(QDate(2020, 2, 29), QTime(23, 30), Qt::UTC), QStringLiteral("2020/03/01")}, // shown in Shanghai
    };
    for (const auto &c : cases) {
        date.setDate(c.in);
        EXPECT_EQ(date.text(QStringLiteral("yyyy/MM/dd")), c.out);
    }

    DatePickerModel time(DatePickerModel::Mode::Time);
    EXPECT_TRUE(time.setCurrentTime(QStringLiteral("12:00")));
    EXPECT_TRUE(time.setMinTime(QStringLiteral("08:01")));
    EXPECT_TRUE(time.setMaxTime(QStringLiteral("19:59")));
    EXPECT_FALSE(time.setMaxTime(QStringLiteral("25:00"))); // unreadable: no change
    // 7:00 is before the 08:01 minimum and 21:00 is after the 19:59 maximum, so each is held at
    // the nearer limit. The rejected 25:00 left the maximum as it was.
    time.setDate(QDateTime(time.date().date(), QTime(7, 0), shanghai));
    EXPECT_EQ(time.text(QStringLiteral("HH:mm")), QStringLiteral("08:01"));
    time.setDate(QDateTime(time.date().date(), QTime(21, 0), shanghai));
    EXPECT_EQ(time.text(QStringLiteral("HH:mm")), QStringLiteral("19:59"));
    EXPECT_EQ(time.timeZone().id(), QByteArray("Asia/Shanghai"));
}
