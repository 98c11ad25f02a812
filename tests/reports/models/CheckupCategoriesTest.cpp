/*
 * Checks CheckupCategories::from, which reads package types and each one's child name and code
 * pairs. It runs first on the sandbox answer for request 102401, then on hand-written answers that
 * pin down each reading rule.
 */
#include "reports/models/CheckupCategories.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckupCategoriesTest, ReadsTheDemosCategories)
{
    const std::optional<CheckupCategories> answer = CheckupCategories::from(SandboxFixtureData::data("102401"));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->packageTypeList.size(), 3);
    // Each category pairs its name with a list of child name and code pairs.
    EXPECT_EQ(answer->packageTypeList.first(), (CheckupCategory{"常规体检", {{"入职体检", "RZ"}, {"健康体检", "JK"}}}));
}

TEST(CheckupCategoriesTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<CheckupCategories> read;
    };
    // Missing fields read as empty text or an empty list, numbers stand in for texts, and a field
    // of another kind reads as empty. Entries that are not objects are dropped, a null answer
    // gives no categories, and a list or text answer gives none at all.
    const Case cases[] = {
        {"every field",
         R"({"packageTypeList":[{"packageTypeName":"常规体检","childList":[{"childName":"入职体检","childCode":"RZ"}]}]})",
         CheckupCategories{{{"常规体检", {{"入职体检", "RZ"}}}}}},
        {"absent fields", R"({"packageTypeList":[{"childList":[{}]},{}]})",
         CheckupCategories{{{"", {{"", ""}}}, {"", {}}}}},
        {"no data", "null", CheckupCategories{}},
        {"numbers for texts",
         R"({"packageTypeList":[{"packageTypeName":1,"childList":[{"childName":2,"childCode":301}]}]})",
         CheckupCategories{{{"1", {{"2", "301"}}}}}},
        {"kinds that are no text or list",
         R"({"packageTypeList":[{"packageTypeName":{"a":1},"childList":{"childCode":"RZ"}}]})",
         CheckupCategories{{{"", {}}}}},
        {"entries that are no object are left out",
         R"({"packageTypeList":["常规",{"childList":["RZ",{"childCode":"JK"}]}]})",
         CheckupCategories{{{"", {{"", "JK"}}}}}},
        {"a list", R"([{"packageTypeName":"常规体检"}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckupCategories::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

} // namespace
