/*
 * Checks how ConsentStatus::from reads the consent answer. The sandbox's answer for code 100228
 * needs no new consent. A table of raw answers expects only an ifUpdateVersion that reads as a
 * nonzero integer, as text or number, to clear mustConsent, while a top-level list or text is
 * refused.
 */
#include "accounts/models/ConsentStatus.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(ConsentStatusTest, TheDemoUserHasAgreed)
{
    const std::optional<ConsentStatus> status = ConsentStatus::from(SandboxFixtureData::data("100228"));
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->mustConsent());
}

TEST(ConsentStatusTest, OnlyAnIntegerOtherThanZeroMeansAgreed)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<bool> mustConsent; // nothing: refused
    };
    const Case cases[] = {
        {"text 1", R"({"ifUpdateVersion":"1"})", false},
        {"number 2", R"({"ifUpdateVersion":2})", false},
        {"text with a leading zero", R"({"ifUpdateVersion":"01"})", false},
        {"text 0", R"({"ifUpdateVersion":"0"})", true},
        {"number 0", R"({"ifUpdateVersion":0})", true},
        {"empty text", R"({"ifUpdateVersion":""})", true},
        {"a word", R"({"ifUpdateVersion":"yes"})", true},
        {"absent", R"({})", true},
        {"no data", "null", true},
        {"a kind that is no number", R"({"ifUpdateVersion":{"v":1}})", true},
        {"a list", R"([{"ifUpdateVersion":"1"}])", std::nullopt},
        {"a text", R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ConsentStatus> status = ConsentStatus::from(ReaderAnswers::json(c.answer));
        // Presence is compared first so the dereference below never meets an empty optional; being
        // an ASSERT, a mismatch ends the whole test and skips the later cases.
        ASSERT_EQ(status.has_value(), c.mustConsent.has_value());
        if (status) {
            EXPECT_EQ(status->mustConsent(), *c.mustConsent);
        }
    }
}
