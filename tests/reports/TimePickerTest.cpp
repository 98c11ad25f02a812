/*
 * Checks TimePicker, a year, month and day wheel that stops at a latest day. The day wheel's
 * length follows the month and that limit, and a day past its month's end or past the limit is
 * pulled back. loadDate sets the limit from today and the hospital's window. Confirming or closing
 * hands the padded day text and the picker's index to its delegate.
 */
#include "platform/foundation/Clock.h"
#include "platform/ui/YearMonthDayWheel.h"
#include "reports/TimePicker.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records each callback as day@index so that both the order of calls and their values can be
// compared.
struct Recorder : TimePickerDelegate
{
    void closeViewWithSelectedDayStr(const QString &dayText, int index) override
    {
        got << QStringLiteral("%1@%2").arg(dayText).arg(index);
    }
    QStringList got;
};

struct DaysCase
{
    const char *day; // selected with setTimeString
    int days;        // rows of the day wheel
};

class PickerDays : public ::testing::TestWithParam<DaysCase>
{
};

TEST_P(PickerDays, DayWheelFollowsTheMonthAndTheLatestDay)
{
    TimePicker picker;
    picker.setLatestDay(QDate(2024, 5, 15));
    picker.setTimeString(QString::fromUtf8(GetParam().day));
    EXPECT_EQ(picker.timePicker()->rows(2).size(), GetParam().days) << GetParam().day;
}

// Century years are leap only when divisible by 400, so 2000 has 29 February days and 1900 has 28.
// The latest day's own month ends at its day, giving 15 rows.
INSTANTIATE_TEST_SUITE_P(Months, PickerDays,
                         ::testing::Values(DaysCase{"2000年02月01日", 29}, DaysCase{"2024年02月01日", 29},
                                           DaysCase{"2023年02月01日", 28}, DaysCase{"1900年02月01日", 28},
                                           DaysCase{"2023年04月01日", 30}, DaysCase{"2023年12月01日", 31},
                                           DaysCase{"2024年05月01日", 15}, DaysCase{"2024年04月01日", 30}));

TEST(TimePicker, NeverOffersADayItsMonthLacks)
{
    TimePicker picker;
    picker.setLatestDay(QDate(2024, 5, 15));
    picker.setTimeString(QStringLiteral("2016年01月31日"));
    EXPECT_EQ(picker.selectedDayText(), "2016年01月31日");
    // A stale day row moved to February reads the month's last day, never 31.
    picker.timePicker()->selectRow(1, 1);
    emit picker.timePicker()->rowSelected(1, 1);
    // The 31st, which February lacks, falls back to the month's last day, the 29th in a leap year.
    EXPECT_EQ(picker.selectedDayText(), "2016年02月29日");
    picker.setTimeString(QStringLiteral("2016年02月31日"));
    EXPECT_EQ(picker.selectedDayText(), "2016年02月29日");
    picker.setTimeString(QStringLiteral("2024年06月20日"));
    // A date after the limit is pulled back to the limit, and the limit's year offers only its
    // first five months.
    EXPECT_EQ(picker.selectedDayText(), "2024年05月15日") << "no day after the latest";
    EXPECT_EQ(picker.timePicker()->rows(1).size(), 5);
}

TEST(TimePicker, LatestDayFromTheHospitalsWindow)
{
    TestEnvironment env; // today is 2025-12-06 in Shanghai
    TimePicker picker;
    // With false, today is the limit. With true, a window of n days counting today sets it n−1
    // days back, and 0 falls back to a 30-day window, 29 days back.
    picker.loadDate(false, 0);
    EXPECT_EQ(picker.latestDay(), QDate(2025, 12, 6));
    picker.loadDate(true, 0);
    EXPECT_EQ(picker.latestDay(), QDate(2025, 11, 7)) << "29 days before today without the parameter";
    picker.loadDate(false, 7);
    EXPECT_EQ(picker.latestDay(), QDate(2025, 12, 6));
    picker.loadDate(true, 7);
    EXPECT_EQ(picker.latestDay(), QDate(2025, 11, 30)) << "6 days before today for a seven-day window";
}

TEST(TimePicker, ConfirmHandsThePaddedDayAndIndexToTheDelegate)
{
    Recorder recorder;
    TimePicker picker;
    picker.setIndex(3);
    picker.setDelegate(&recorder);
    picker.setLatestDay(QDate(2024, 5, 15));
    picker.setTimeString(QStringLiteral("2015年03月05日"));
    QTest::mouseClick(picker.confirmButton(), Qt::LeftButton);
    picker.setIndex(4);
    picker.setTimeString(QStringLiteral("2015年11月12日"));
    // closeButton hands over the selection the same way a click on confirm does, which is why a
    // second record is expected.
    picker.closeButton();
    // Month and day are padded to two digits, and each record carries the index set just before
    // it.
    EXPECT_EQ(recorder.got, (QStringList{"2015年03月05日@3", "2015年11月12日@4"}));
}

} // namespace
