/*
 * Tests StoredEvaluation::from on the 101802 fixture answers and on a table of JSON answers.
 * rateVisit is optional: nullopt means the visit was not rated, while an empty text is a real
 * level. Null data is read as not rated. An object without a level, or with a null or true level,
 * makes the whole answer nullopt. Reason codes come from rateUnsatisfy, given as text or number.
 */
#include "messages/models/StoredEvaluation.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(StoredEvaluationTest, ReadsTheDemosEvaluations)
{
    const std::optional<StoredEvaluation> rated =
        StoredEvaluation::from(SandboxFixtureData::data("101802", {{"numId", "GH202612010004"}}));
    ASSERT_TRUE(rated);
    EXPECT_EQ(rated->rateVisit, QString()) << "an empty level is 不满意";
    EXPECT_EQ(rated->rateInfoList, QList<int>{4});
    EXPECT_EQ(rated->otherSuggestions, QStringLiteral("候诊时间太长"));

    const std::optional<StoredEvaluation> none =
        StoredEvaluation::from(SandboxFixtureData::data("101802", {{"numId", "GH202612010001"}}));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->rateVisit, std::nullopt);
}

TEST(StoredEvaluationTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // Builds an expected evaluation; the texts default to empty so a case names only what it sets.
    const auto evaluation = [](std::optional<QString> rateVisit, QList<int> reasons, const char *suggestions = "",
                               const char *satisfied = "", const char *unsatisfied = "") {
        return StoredEvaluation{std::move(rateVisit), std::move(reasons), QString::fromUtf8(suggestions),
                                QString::fromUtf8(satisfied), QString::fromUtf8(unsatisfied)};
    };
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<StoredEvaluation> read;
    };
    // " 7" reads as 7 despite the space. Reasons that are not objects are dropped, while an object
    // without a code, or with "x", reads as 0: ["6",{},7,{"rateUnsatisfy":"x"}] gives {0,0}. A
    // rateInfoList that is not a list gives no reasons, but the evaluation is kept.
    const Case cases[] = {
        {"every field",
         R"({"rateVisit":"","rateInfoList":[{"rateUnsatisfy":"6"},{"rateUnsatisfy":"8"}],
             "otherSuggestions":"太久","satisfyDoc":"李医生","unsatisfyDoc":"王医生"})",
         evaluation(QString(), {6, 8}, "太久", "李医生", "王医生")},
        {"a level", R"({"rateVisit":"1"})", evaluation(QStringLiteral("1"), {})},
        {"absent fields but the level", R"({"rateVisit":"0"})", evaluation(QStringLiteral("0"), {})},
        // No data is a visit not rated; an evaluation without its level is not known.
        {"no data", "null", evaluation(std::nullopt, {})},
        {"absent fields", "{}", std::nullopt},
        {"a rating without its level", R"({"rateInfoList":[{"rateUnsatisfy":"6"}],"otherSuggestions":"太久"})",
         std::nullopt},
        {"numbers for texts", R"({"rateVisit":2,"otherSuggestions":13800138000,"satisfyDoc":2.5})",
         evaluation(QStringLiteral("2"), {}, "13800138000", "2.5")},
        {"texts for numbers", R"({"rateVisit":"","rateInfoList":[{"rateUnsatisfy":" 7"},{"rateUnsatisfy":5}]})",
         evaluation(QString(), {7, 5})},
        {"a level of no value is not known, never 不满意", R"({"rateVisit":null})", std::nullopt},
        {"a level that is no text is not known", R"({"rateVisit":true})", std::nullopt},
        {"kinds that are no text", R"({"rateVisit":"1","otherSuggestions":{},"satisfyDoc":[1],"unsatisfyDoc":false})",
         evaluation(QStringLiteral("1"), {})},
        {"reasons that are no object are left out, those without a code read 0",
         R"({"rateVisit":"","rateInfoList":["6",{},7,{"rateUnsatisfy":"x"}]})", evaluation(QString(), {0, 0})},
        {"reasons that are no list", R"({"rateVisit":"","rateInfoList":{"rateUnsatisfy":"6"}})",
         evaluation(QString(), {})},
        {"a list", R"([{"rateVisit":"1"}])", std::nullopt},
        {"a text", R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        // Labels each failure with its case name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredEvaluation::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
