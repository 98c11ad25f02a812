/*
 * Checks that DocInfoModel::from gives a doctor only for an object answer whose docId matches the
 * AskedRecord. Anything else gives no value.
 */
#include "platform/json/AskedRecord.h"
#include "registration/models/DocInfoModel.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// A doctor's information is the doctor asked: its favourite mark and its
// name are no other doctor's, and no data or another doctor is no doctor.
TEST(DocInfoModelTest, TheDoctorAskedOrNone)
{
    const std::optional<DocInfoModel> demo = DocInfoModel::from(
        SandboxFixtureData::data("100507", {{"docId", "D100111"}}), AskedRecord{QStringLiteral("D100111")});
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->docName, QStringLiteral("王建国"));
    EXPECT_EQ(demo->isCollect, QStringLiteral("0"));
    // The same fixture asked for D100112 is refused, because the record still asks for D100111.
    EXPECT_FALSE(DocInfoModel::from(SandboxFixtureData::data("100507", {{"docId", "D100112"}}),
                                    AskedRecord{QStringLiteral("D100111")}));

    // Each answer is checked against record D1. " D1 " with spaces still matches. Null, an empty
    // object, a list, a bare text, and an absent, empty or different docId are all refused.
    const std::pair<const char *, bool> cases[] = {
        {R"({"docId":"D1","docName":"王建国","isCollect":"1"})", true},
        {R"({"docId":" D1 "})", true},
        {"null", false},
        {"{}", false},
        {"[]", false},
        {R"([{"docId":"D1"}])", false},
        {R"({"docName":"王建国","isCollect":"1"})", false},
        {R"({"docId":"","docName":"王建国"})", false},
        {R"({"docId":"abc","docName":"王建国"})", false},
        {R"({"docId":"D2","docName":"李梅","isCollect":"1"})", false},
        {R"("D1")", false},
    };
    for (const auto &[answer, read] : cases)
        EXPECT_EQ(DocInfoModel::from(ReaderAnswers::json(answer), AskedRecord{QStringLiteral("D1")}).has_value(), read)
            << answer;
}

} // namespace
