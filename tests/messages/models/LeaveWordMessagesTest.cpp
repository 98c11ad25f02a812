/*
 * Tests LeaveWordMessages::from on the 101702 fixture answer and on a table of JSON answers.
 * Unlike reminder entries, a list item that is not an object is kept as an empty message in its
 * place. Numbers become texts; other kinds, absent keys and "" all read as an empty text. A
 * missing list, or one that is not a list, makes the whole answer nullopt, while null data is an
 * empty result.
 */
#include "messages/models/LeaveWordMessages.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(LeaveWordMessagesTest, ReadsTheDemosAnswers)
{
    // The messages left for one person and number id in the sandbox fixture.
    const std::optional<LeaveWordMessages> messages =
        LeaveWordMessages::from(SandboxFixtureData::data("101702", {{"psnId", "880001"}, {"numId", "GH202612130002"}}));
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->list, (QList<LeaveWordMessage>{{QStringLiteral("咳嗽一周，夜里加重")},
                                                       {QStringLiteral("社区医院看过，吃过止咳糖浆")}}));
}

TEST(LeaveWordMessagesTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<LeaveWordMessages> read;
    };
    // Numbers keep their written digits: 13800138000 gives "13800138000" and 2.5 gives "2.5".
    const Case cases[] = {
        {"every field", R"({"list":[{"messageContent":"头痛"},{"messageContent":""}]})",
         LeaveWordMessages{{{QStringLiteral("头痛")}, {QString()}}}},
        {"absent fields", R"({"list":[{}]})", LeaveWordMessages{{LeaveWordMessage{}}}},
        {"no list is not known", "{}", std::nullopt},
        {"no data", "null", LeaveWordMessages{}},
        {"numbers for texts", R"({"list":[{"messageContent":13800138000},{"messageContent":2.5}]})",
         LeaveWordMessages{{{QStringLiteral("13800138000")}, {QStringLiteral("2.5")}}}},
        {"kinds that are no text", R"({"list":[{"messageContent":{}},{"messageContent":[1]},{"messageContent":true}]})",
         LeaveWordMessages{{LeaveWordMessage{}, LeaveWordMessage{}, LeaveWordMessage{}}}},
        {"entries that are no object keep their place", R"({"list":["头痛",{"messageContent":"发热"}]})",
         LeaveWordMessages{{LeaveWordMessage{}, {QStringLiteral("发热")}}}},
        {"a list that is no list is not known", R"({"list":{"messageContent":"头痛"}})", std::nullopt},
        {"a list", R"([{"messageContent":"头痛"}])", std::nullopt},
        {"a number", "1", std::nullopt},
    };
    for (const Case &c : cases) {
        // Labels each failure with its case name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LeaveWordMessages::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
