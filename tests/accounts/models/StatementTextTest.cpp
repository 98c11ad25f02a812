/*
 * Tests StatementText::from, which reads an agreement's content. It covers the sandbox's text for
 * code 100404 and a table of raw answers where numbers come back as their text and other kinds
 * leave the content empty. A cleaning step is expected to drop a prefix from UnrulyText, keep a
 * long page whole and cut a longer one.
 */
#include "accounts/models/StatementText.h"
#include "platform/json/ServiceText.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"
#include "support/UnrulyText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(StatementTextTest, ReadsTheDemoTextAndRefusesWhatIsNoObject)
{
    const std::optional<StatementText> demo =
        StatementText::from(SandboxFixtureData::data("100404", {{"typeFlag", "0"}}));
    ASSERT_TRUE(demo);
    EXPECT_TRUE(demo->content.contains(QStringLiteral("<h3>用户服务协议</h3>")));

    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<StatementText> read;
    };
    const Case cases[] = {
        {"the text", R"({"content":"<p>协议</p>"})", StatementText{"<p>协议</p>"}},
        {"absent", R"({})", StatementText{}},
        {"no data", "null", StatementText{}},
        {"a number for the text", R"({"content":20260101})", StatementText{"20260101"}},
        {"a kind that is no text", R"({"content":{"p":1}})", StatementText{}},
        {"a list", R"([{"content":"x"}])", std::nullopt},
        {"a text", R"("<p>协议</p>")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatementText::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

// The agreement is a document: cleaned, it keeps a document's length.
TEST(StatementTextTest, TheAgreementKeepsADocumentsLength)
{
    // The 4000 characters between the tags make a 4007-character page.
    const QString page = QStringLiteral("<p>") + QStringLiteral("协").repeated(4000) + QStringLiteral("</p>");
    const auto read = [](const QString &sent) {
        return StatementText::from(QJsonObject{{QStringLiteral("content"), sent}})->content;
    };
    EXPECT_EQ(read(UnrulyText::steering() + page), page);
    // The 200000 characters are cut to contentMaxLength - 1 and end in an ellipsis, so the result
    // is exactly contentMaxLength long.
    EXPECT_EQ(read(QStringLiteral("协").repeated(200000)),
              QStringLiteral("协").repeated(ServiceText::contentMaxLength - 1) + QChar(0x2026));
}
