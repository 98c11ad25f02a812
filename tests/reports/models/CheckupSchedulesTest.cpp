/*
 * Checks that CheckupSchedules::from reads the bookable days, a schemeList of entries that each
 * hold a schDate and a half-day name. A null answer is a known empty list. A schemeList that is
 * missing or is not an array gives none. Entries that are not objects, or whose date does not
 * read, are dropped while the rest stay.
 */
#include "reports/models/CheckupSchedules.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

TEST(CheckupSchedulesTest, ReadsTheDemosDates)
{
    const std::optional<CheckupSchedules> answer = CheckupSchedules::from(SandboxFixtureData::data("102412"));
    ASSERT_TRUE(answer);
    // The demo offers four days. Each date is eight characters long, and each day is a morning.
    ASSERT_EQ(answer->schemeList.size(), 4);
    for (const CheckupSchedule &schedule : answer->schemeList) {
        EXPECT_EQ(schedule.schDate.size(), 8) << schedule.schDate.toStdString();
        EXPECT_EQ(schedule.ampmName, "上午");
    }
}

TEST(CheckupSchedulesTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<CheckupSchedules> read;
    };
    // A missing ampmName reads as empty text, and the numbers 20261220 and 1 read as their text.
    const Case cases[] = {
        {"every field", R"({"schemeList":[{"schDate":"20261220","ampmName":"上午"}]})",
         CheckupSchedules{{{"20261220", "上午"}}}},
        {"no half day", R"({"schemeList":[{"schDate":"20261220"}]})", CheckupSchedules{{{"20261220", ""}}}},
        {"no data", "null", CheckupSchedules{}},
        {"numbers for texts", R"({"schemeList":[{"schDate":20261220,"ampmName":1}]})",
         CheckupSchedules{{{"20261220", "1"}}}},
        {"a list of another kind is not known", R"({"schemeList":{"schDate":"20261220"}})", std::nullopt},
        {"no list is not known", "{}", std::nullopt},
        {"dates that are no object are left out",
         R"({"schemeList":["20261220",{"schDate":"20261221","ampmName":"下午"}]})",
         CheckupSchedules{{{"20261221", "下午"}}}},
        {"a list", R"([{"schDate":"20261220"}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckupSchedules::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

// A day is offered by its date: one without a date that reads as a day is
// left out, never drawn from its broken text, and the others stay.
TEST(CheckupSchedulesTest, ADayWithoutAReadableDateIsNotOffered)
{
    // Dates that are refused: missing, empty, worded, NaN, an exponent beyond range, text with a
    // unit, seven digits, nine digits, month 13 with day 32, a dashed form, and an array.
    const char *const broken[] = {nullptr, "",        "abc",       "免费",     "NaN",       "1e400",
                                  " 7元",  "2026122", "202612201", "20261332", "2026-12-2", "[1]"};
    for (const char *date : broken) {
        SCOPED_TRACE(date ? date : "missing");
        QJsonObject day{{"ampmName", "上午"}};
        // "[1]" puts an array in place of text, and nullptr leaves the key out.
        if (date && QByteArray(date) == "[1]")
            day.insert("schDate", QJsonArray{1});
        else if (date)
            day.insert("schDate", QString::fromUtf8(date));
        const QJsonObject answer{
            {"schemeList", QJsonArray{day, QJsonObject{{"schDate", "20261221"}, {"ampmName", "下午"}}}}};
        // Only the valid afternoon day survives in every case, which shows that one bad day does
        // not spoil the whole list.
        EXPECT_EQ(CheckupSchedules::from(answer), (CheckupSchedules{{{"20261221", "下午"}}}));
    }
}

} // namespace
