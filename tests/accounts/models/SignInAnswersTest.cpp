/*
 * Tests the readers of the sign-in, sign-up and sign-up check answers, first on the sandbox's
 * answers for their codes and then on raw answers. SignedUpUser and SignedInPerson share one
 * table: a JSON object, null or an empty object reads with empty fields, a top-level list or text
 * is refused, and ids given as numbers come back as their digits. SignUpCheck::maySignUp is
 * expected true only for a registerFlag other than zero.
 */
#include "accounts/models/SignedInPerson.h"
#include "accounts/models/SignedUpUser.h"
#include "accounts/models/SignUpCheck.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(SignInAnswersTest, ReadTheDemoAnswers)
{
    EXPECT_EQ(SignedInPerson::from(SandboxFixtureData::data(
                  "100301", {{"user", "13800138000"}, {"password", "F5D2B6497271CA48DEBCB94F229D8C67"}})),
              SignedInPerson{"880001"});
    EXPECT_EQ(
        SignedUpUser::from(SandboxFixtureData::data("100201", {{"phone", "13900139000"},
                                                               {"user", "13900139000"},
                                                               {"verifyCode", "F5D2B6497271CA48DEBCB94F229D8C67"},
                                                               {"userType", "1"},
                                                               {"fromProduct", "1"},
                                                               {"password", "F5D2B6497271CA48DEBCB94F229D8C67"}})),
        (SignedUpUser{"880003", "13900139000"}));
    // The sandbox answers code 10020101 by its idCard argument, and the two ids below are expected
    // to get opposite answers.
    const std::optional<SignUpCheck> known =
        SignUpCheck::from(SandboxFixtureData::data("10020101", {{"idCard", "13800138000"}}));
    ASSERT_TRUE(known);
    EXPECT_FALSE(known->maySignUp());
    const std::optional<SignUpCheck> fresh =
        SignUpCheck::from(SandboxFixtureData::data("10020101", {{"idCard", "110101200001011234"}}));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->maySignUp());
}

TEST(SignInAnswersTest, PersonIdsAndPhonesKeepEveryDigit)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<SignedUpUser> read;
    };
    // The 18-digit psnId is above 2^53, past which a double no longer holds every integer, so this
    // case checks that a number's digits are kept exactly.
    const Case cases[] = {
        {"every field", R"({"psnId":"880003","phone":"13900139000"})", SignedUpUser{"880003", "13900139000"}},
        {"absent fields", R"({})", SignedUpUser{}},
        {"no data", "null", SignedUpUser{}},
        {"numbers for texts", R"({"psnId":123456789012345678,"phone":13900139000})",
         SignedUpUser{"123456789012345678", "13900139000"}},
        {"kinds that are no text", R"({"psnId":{"id":1},"phone":[13900139000]})", SignedUpUser{}},
        {"a list", R"([{"psnId":"880003"}])", std::nullopt},
        {"a text", R"("880003")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Optional equality compares presence before value, so a refused answer passes only
        // against nullopt.
        EXPECT_EQ(SignedUpUser::from(ReaderAnswers::json(c.answer)), c.read);
        // The sign-in's answer is read by the same rule.
        const std::optional<SignedInPerson> person = SignedInPerson::from(ReaderAnswers::json(c.answer));
        // For the sign-in's reading only psnId is compared, against the sign-up's expectation for
        // the same answer.
        ASSERT_EQ(person.has_value(), c.read.has_value());
        if (person) {
            EXPECT_EQ(person->psnId, c.read->psnId);
        }
    }
}

TEST(SignInAnswersTest, OnlyARegisterFlagOtherThanZeroLetsTheIdSignUp)
{
    struct Case
    {
        const char *answer;
        std::optional<bool> maySignUp; // nothing: refused
    };
    // A text with a leading space, " 1", is still expected to allow sign-up, while an empty text,
    // a missing key, null data and a list value do not.
    const Case cases[] = {
        {R"({"registerFlag":"1"})", true},
        {R"({"registerFlag":2})", true},
        {R"({"registerFlag":" 1"})", true},
        {R"({"registerFlag":"0"})", false},
        {R"({"registerFlag":0})", false},
        {R"({"registerFlag":""})", false},
        {R"({})", false},
        {"null", false},
        {R"({"registerFlag":[1]})", false},
        {R"([{"registerFlag":"1"}])", std::nullopt},
        {R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        const std::optional<SignUpCheck> check = SignUpCheck::from(ReaderAnswers::json(c.answer));
        ASSERT_EQ(check.has_value(), c.maySignUp.has_value());
        if (check) {
            EXPECT_EQ(check->maySignUp(), *c.maySignUp);
        }
    }
}
