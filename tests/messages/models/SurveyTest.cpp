/*
 * Checks how Survey::from turns a reply into categories of questions: first against sandbox
 * fixture replies, then against a table of hand-written JSON texts, each paired with the exact
 * Survey expected, or with std::nullopt where the reply is refused. The table fixes the reading
 * rules. Numbers are turned into text, and texts into numbers and flags. Values of any other kind
 * fall back to defaults, and list entries that are no object are dropped.
 */
#include "messages/models/Survey.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(SurveyTest, ReadsTheDemosSurveys)
{
    // The same fixture id answers with a different survey depending on displayType, as the
    // inpatient read below shows by its first category.
    const QJsonObject asked{{"hosId", "1001"}, {"psnId", "880001"}, {"displayType", "1"}};
    const std::optional<Survey> outpatient = Survey::from(SandboxFixtureData::data("102801", asked));
    ASSERT_TRUE(outpatient);
    ASSERT_EQ(outpatient->categories.size(), 3);
    const SurveyCategory &first = outpatient->categories.at(0);
    EXPECT_TRUE(first.isCategory);
    EXPECT_EQ(first.content, QStringLiteral("挂号与候诊"));
    ASSERT_EQ(first.categories.size(), 2);
    const SurveyQuestion &booking = first.categories.at(0);
    EXPECT_EQ(booking.questionId, QJsonValue(QStringLiteral("101")));
    EXPECT_EQ(booking.type, 1);
    // questionType keeps the JSON value untouched while type is its integer reading; both come
    // from the same "type" key, as the table cases below show.
    EXPECT_EQ(booking.questionType, QJsonValue(1)) << "sent back as it came";
    EXPECT_TRUE(booking.isMandatory);
    EXPECT_EQ(booking.answers.size(), 4);
    EXPECT_EQ(booking.answers.at(1), (SurveyOption{QStringLiteral("2"), QStringLiteral("满意")}));
    EXPECT_EQ(booking.values.choice_id, QStringLiteral("2"));
    // Several chosen answers arrive as one comma-joined text in choice_ids.
    EXPECT_EQ(outpatient->categories.at(1).categories.at(0).values.choice_ids, QStringLiteral("21,24"));
    const SurveyCategory &last = outpatient->categories.at(2);
    // An entry that is not a category carries a single question in its question member instead of
    // a list of questions.
    EXPECT_FALSE(last.isCategory);
    EXPECT_EQ(last.question.type, 0);
    EXPECT_FALSE(last.question.isMandatory);

    const std::optional<Survey> inpatient = Survey::from(
        SandboxFixtureData::data("102801", {{"hosId", "1001"}, {"psnId", "880001"}, {"displayType", "2"}}));
    ASSERT_TRUE(inpatient);
    EXPECT_EQ(inpatient->categories.at(0).content, QStringLiteral("病房环境"));
}

TEST(SurveyTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // Expected reading of the "every field" case; values follow the JSON keys choice_id,
    // choice_ids, other_id, other_value, choice_value, choice_values in that order.
    SurveyQuestion every;
    every.questionId = QStringLiteral("q1");
    every.question = QStringLiteral("是否满意");
    every.type = 3;
    every.questionType = 3;
    every.answers = {{QStringLiteral("6"), QStringLiteral("较短")}, {QStringLiteral("8"), QStringLiteral("其他")}};
    every.values = {QStringLiteral("6"),    QStringLiteral("6,8"), QStringLiteral("9"),
                    QStringLiteral("很好"), QStringLiteral("a"),   QStringLiteral("b")};
    every.isMandatory = true;
    every.isSatisfiedQuestion = QStringLiteral("1");
    every.content = QStringLiteral("挂号服务");

    SurveyQuestion numbers;
    // This id lies above 2^53, the range where every integer fits a double exactly, so the case
    // checks that it comes through digit for digit.
    numbers.questionId = qint64(110101199003074519);
    numbers.question = QStringLiteral("12345678901");
    numbers.type = 2;
    numbers.questionType = 2;
    numbers.answers = {{QStringLiteral("12345678901234"), QStringLiteral("7")}};
    // Numbers read into text fields keep their digits, 12 as "12" and 2.5 as "2.5"; keys absent
    // from the JSON stay null QStrings.
    numbers.values = {QStringLiteral("12"),
                      QStringLiteral("13800138000"),
                      QStringLiteral("9"),
                      QStringLiteral("2.5"),
                      QString(),
                      QString()};
    numbers.isMandatory = true;
    // isSatisfiedQuestion holds the number 1 here and the text "1" in every, so it keeps the JSON
    // value as sent.
    numbers.isSatisfiedQuestion = 1;

    SurveyQuestion texts;
    texts.type = 4;
    // The text " 4" still reads as type 4, while questionType keeps the text with its leading
    // space.
    texts.questionType = QStringLiteral(" 4");
    texts.isMandatory = true;

    SurveyQuestion noKinds;
    // Values of kinds that are neither text nor number leave every field at its default, except
    // questionType, which stores the object it was given.
    noKinds.questionType = QJsonObject();
    // An answer that is no object is left out.

    struct Case
    {
        const char *name;
        const char *answer;
        // std::nullopt marks a reply Survey::from refuses; an engaged value must equal the parsed
        // result field for field.
        std::optional<Survey> read;
    };
    // Only a top-level object holding a categories array is read: no categories key, a categories
    // object, a top-level array or a text give nullopt, while JSON null gives an empty Survey.
    const Case cases[] = {
        {"every field",
         R"({"categories":[{"isCategory":false,"question":{"questionId":"q1","question":"是否满意","type":3,
             "answers":[{"answerId":"6","content":"较短"},{"answerId":"8","content":"其他"}],
             "values":{"choice_id":"6","choice_ids":"6,8","other_id":"9","other_value":"很好",
                       "choice_value":"a","choice_values":"b"},
             "isMandatory":true,"isSatisfiedQuestion":"1","content":"挂号服务"}}]})",
         Survey{{SurveyCategory{false, QString(), every, {}}}}},
        {"a category of questions",
         R"({"categories":[{"isCategory":"1","content":"医疗服务","categories":[{"question":{}},{}]}]})",
         Survey{{SurveyCategory{
             true, QStringLiteral("医疗服务"), SurveyQuestion{}, {SurveyQuestion{}, SurveyQuestion{}}}}}},
        {"absent fields", R"({"categories":[{}]})", Survey{{SurveyCategory{}}}},
        {"no categories is not known", "{}", std::nullopt},
        {"no data", "null", Survey{}},
        {"numbers for texts",
         R"({"categories":[{"isCategory":0,"content":1,"question":{"questionId":110101199003074519,
             "question":12345678901,"type":2,"answers":[{"answerId":12345678901234,"content":7}],
             "values":{"choice_id":12,"choice_ids":13800138000,"other_id":9,"other_value":2.5},
             "isMandatory":1,"isSatisfiedQuestion":1}}]})",
         Survey{{SurveyCategory{false, QStringLiteral("1"), numbers, {}}}}},
        {"texts for numbers and flags",
         R"({"categories":[{"isCategory":"0","question":{"type":" 4","isMandatory":"1"}}]})",
         Survey{{SurveyCategory{false, QString(), texts, {}}}}},
        {"kinds that are no text or number",
         R"({"categories":[{"isCategory":[1],"content":{},"question":{"question":true,"type":{},
             "answers":["6"],"values":"6","isMandatory":{}}}]})",
         Survey{{SurveyCategory{false, QString(), noKinds, {}}}}},
        {"entries that are no object are left out, at every level",
         R"({"categories":["q1",2,{"isCategory":1,"categories":["q2",{"question":{}}]}]})",
         Survey{{SurveyCategory{true, QString(), SurveyQuestion{}, {SurveyQuestion{}}}}}},
        {"a list that is no list is not known", R"({"categories":{"isCategory":true}})", std::nullopt},
        {"a list", R"([{"categories":[]}])", std::nullopt},
        {"a text", R"("问卷")", std::nullopt},
    };
    for (const Case &c : cases) {
        // Names the failing case in the output, since all cases share one EXPECT_EQ.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Survey::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
