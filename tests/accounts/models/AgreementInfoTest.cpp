/*
 * Checks AgreementInfo::from, which reads an agreement answer into title, protocol link, ids,
 * consent code and version, app name and an isControl number. It also checks mustTick, which
 * depends on isControl alone.
 */
#include "accounts/models/AgreementInfo.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(AgreementInfoTest, ReadsTheDemoAgreement)
{
    // The sandbox answer for request 10021901.
    const std::optional<AgreementInfo> info = AgreementInfo::from(SandboxFixtureData::data("10021901"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title, QStringLiteral("用户服务协议"));
    EXPECT_TRUE(info->protocol.endsWith(QStringLiteral("/agreement.html")));
    EXPECT_EQ(info->proId, QStringLiteral("1"));
    EXPECT_EQ(info->consentCode, QStringLiteral("CONSENT-2026"));
    EXPECT_EQ(info->consentVersion, QStringLiteral("1.0"));
    EXPECT_EQ(info->appName, QStringLiteral("掌上医院"));
    EXPECT_TRUE(info->mustTick());
}

TEST(AgreementInfoTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<AgreementInfo> read;
    };
    // The aggregate order is title, protocol, proId, consentCode, consentVersion, appName,
    // isControl. Numbers become their text: a 14-digit one keeps every digit and 1.5 stays "1.5".
    // " 2" reads as 2, and values of other kinds fall back to empty text or 0. null gives all
    // defaults, and only a list or a text is refused.
    const Case cases[] = {
        {"every field",
         R"({"title":"协议","protocol":"https://a.example/p.html","proId":"7","consentCode":"C1",
             "consentVersion":"3","appName":"掌上医院","isControl":"1"})",
         AgreementInfo{"协议", "https://a.example/p.html", "7", "C1", "3", "掌上医院", 1}},
        {"absent fields", R"({})", AgreementInfo{}},
        {"no data", "null", AgreementInfo{}},
        {"numbers for texts", R"({"proId":20260101123456,"consentCode":7,"consentVersion":1.5})",
         AgreementInfo{"", "", "20260101123456", "7", "1.5", "", 0}},
        {"texts for the number", R"({"isControl":" 2"})", AgreementInfo{"", "", "", "", "", "", 2}},
        {"kinds that are no text", R"({"title":{"t":1},"protocol":["x"],"appName":true,"isControl":[1]})",
         AgreementInfo{}},
        {"a list", R"([{"title":"协议"}])", std::nullopt},
        {"a text", R"("协议")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AgreementInfo::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

TEST(AgreementInfoTest, OnlyAControlOfZeroAsksForTheTick)
{
    // 0, "0", an absent key and empty text ask for the tick; 1 and 3 do not.
    const std::pair<const char *, bool> cases[] = {
        {R"({"isControl":"0"})", true}, {R"({"isControl":0})", true},    {R"({})", true},
        {R"({"isControl":""})", true},  {R"({"isControl":"1"})", false}, {R"({"isControl":3})", false}};
    for (const auto &[answer, tick] : cases) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(AgreementInfo::from(ReaderAnswers::json(answer)));
        EXPECT_EQ(AgreementInfo::from(ReaderAnswers::json(answer))->mustTick(), tick);
    }
}
