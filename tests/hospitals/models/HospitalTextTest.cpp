/*
 * Checks HospitalText::from and mustSign. The demo fixture's typeFlag 2 text has mimeType "1" and
 * asks to be signed, while kinds 0, 1, 4, 5, 8 and 11 carry content without asking. Fields read as
 * text or as a number's digits and other kinds stay empty. An answer that is no object is refused,
 * while null data reads as an empty text.
 */
#include "hospitals/models/HospitalText.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(HospitalTextTest, ReadsEachKindTheDemoSends)
{
    const std::optional<HospitalText> medication =
        HospitalText::from(SandboxFixtureData::data("10040401", {{"typeFlag", "2"}}));
    ASSERT_TRUE(medication);
    EXPECT_TRUE(medication->content.startsWith(QStringLiteral("<p><b>用药提醒须知</b>")));
    EXPECT_EQ(medication->mimeType, QStringLiteral("1"));
    EXPECT_TRUE(medication->mustSign());
    for (const char *kind : {"0", "1", "4", "5", "8", "11"}) {
        SCOPED_TRACE(kind);
        const std::optional<HospitalText> text =
            HospitalText::from(SandboxFixtureData::data("10040401", {{"typeFlag", kind}}));
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->content.isEmpty());
        EXPECT_FALSE(text->mustSign());
    }
}

TEST(HospitalTextTest, ReadsTextsOrNumbersAndRefusesWhatIsNoText)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<HospitalText> read;
    };
    const Case cases[] = {
        {"every field", R"({"content":"<p>须知</p>","mimeType":"2","ifSign":"1"})",
         HospitalText{"<p>须知</p>", "2", "1"}},
        {"absent fields", R"({})", HospitalText{}},
        {"no data", "null", HospitalText{}},
        {"numbers for texts", R"({"content":13800138000,"mimeType":1,"ifSign":1})",
         HospitalText{"13800138000", "1", "1"}},
        {"kinds that are no text", R"({"content":{"p":1},"mimeType":[1],"ifSign":true})", HospitalText{}},
        {"a list", R"([{"content":"x"}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HospitalText::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(HospitalTextTest, OnlyASignFlagOfOneAsksToSign)
{
    // The table expects a flag whose leading whole number is 1 to ask for a signature: " 1", "01"
    // and even "1x" do, while "0", "2" and empty do not.
    const std::pair<const char *, bool> cases[] = {{"1", true}, {" 1", true}, {"01", true}, {"0", false},
                                                   {"", false}, {"2", false}, {"1x", true}};
    for (const auto &[ifSign, signs] : cases) {
        SCOPED_TRACE(ifSign);
        const HospitalText text{QString(), QString(), QString::fromLatin1(ifSign)};
        EXPECT_EQ(text.mustSign(), signs);
    }
}
