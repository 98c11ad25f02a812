/*
 * Checks that ShareInfo::from reads four share texts and a list of share accounts, each an
 * optional integer code with an id, from the sandbox fixture for request 100225 and from raw JSON.
 * Only a top-level object or null is accepted; a list or a text gives no result.
 */
#include "hospitals/models/ShareInfo.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(ShareInfoTest, ReadsTheDemosShareInformation)
{
    // Only the endings of both URLs are compared, so their host part is left unchecked.
    const std::optional<ShareInfo> info = ShareInfo::from(SandboxFixtureData::data("100225", {{"shareSource", "5"}}));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->downloadUrl.endsWith(QStringLiteral("/download.html")));
    EXPECT_EQ(info->shareContent, QStringLiteral("掌上医院：预约挂号、报告查询一手掌握"));
    EXPECT_EQ(info->shareSubject, QStringLiteral("推荐你使用掌上医院，看病少排队"));
    EXPECT_TRUE(info->shareUrl.endsWith(QStringLiteral("/share-thumb.svg")));
    EXPECT_EQ(info->accountInfo,
              (QList<ShareAccount>{{0, QStringLiteral("wx5830264demo")}, {1, QStringLiteral("1105830264")}}));
}

TEST(ShareInfoTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // every is the reading expected from the first case's full answer.
    const ShareInfo every{"https://h.example/d", "标题", "描述", "https://h.example/s.png", {{0, "wxA"}, {1, "Q1"}}};
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<ShareInfo> read;
    };
    // Codes are read as integers after trimming: " 1 " gives 1 and "x" gives 0, while absent, null
    // or blank codes give no code. Ids and texts keep the form they were sent in, so the
    // eighteen-digit numeric shareId stays whole and " wxA " keeps its blanks. An accountInfo that
    // is an object gives no accounts.
    const Case cases[] = {
        {"every field",
         R"({"downloadUrl":"https://h.example/d","shareContent":"标题","shareSubject":"描述",
             "shareUrl":"https://h.example/s.png",
             "accountInfo":[{"shareTargetCode":"0","shareId":"wxA"},{"shareTargetCode":"1","shareId":"Q1"}]})",
         every},
        {"absent fields", "{}", ShareInfo{}},
        {"no data", "null", ShareInfo{}},
        {"numbers for texts and codes",
         R"({"shareContent":2024,"accountInfo":[{"shareTargetCode":1,"shareId":110583026412345678}]})",
         ShareInfo{{}, "2024", {}, {}, {{1, "110583026412345678"}}}},
        {"codes read as integers",
         R"({"accountInfo":[{"shareTargetCode":" 1 "},{"shareTargetCode":"2"},{"shareTargetCode":"x"}]})",
         ShareInfo{{}, {}, {}, {}, {{1, {}}, {2, {}}, {0, {}}}}},
        {"absent, null and blank codes are no code",
         R"({"accountInfo":[{"shareId":"a"},{"shareTargetCode":null,"shareId":"b"},{"shareTargetCode":" ","shareId":"c"}]})",
         ShareInfo{{}, {}, {}, {}, {{std::nullopt, "a"}, {std::nullopt, "b"}, {std::nullopt, "c"}}}},
        {"ids as sent", R"({"accountInfo":[{"shareTargetCode":"0","shareId":" wxA "}]})",
         ShareInfo{{}, {}, {}, {}, {{0, " wxA "}}}},
        {"accounts that are no object are left out",
         R"({"accountInfo":["wxA",0,{"shareTargetCode":"1","shareId":"Q1"}]})", ShareInfo{{}, {}, {}, {}, {{1, "Q1"}}}},
        {"kinds that are no text", R"({"downloadUrl":{"a":1},"shareUrl":[1],"accountInfo":{"shareTargetCode":0}})",
         ShareInfo{}},
        {"a list", R"([{"downloadUrl":"https://h.example/d"}])", std::nullopt},
        {"a text", R"("https://h.example/d")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShareInfo::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
