/*
 * Checks BulletinDetail::from, which reads an answer only when its title matches the title the
 * AskedRecord carries for the opened row, and returns nullopt otherwise. It also covers the
 * derived createDay() and sourceText(). Fields accept text or numbers. createTime is read strictly
 * as whole milliseconds. An absent source is told apart from an empty one.
 */
#include "hospitals/models/BulletinDetail.h"
#include "platform/json/AskedRecord.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

TEST(BulletinDetailTest, ReadsTheDemosBulletin)
{
    // The asked title must equal the demo item's title; the same record reused for item 1002 below
    // fails because that answer carries another title.
    const AskedRecord asked{QStringLiteral("1001"),
                            {{QStringLiteral("title"), QStringLiteral("我院新门诊楼正式启用")}}};
    const std::optional<BulletinDetail> detail =
        BulletinDetail::from(SandboxFixtureData::data("100402", {{"titleId", "1001"}}), asked);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title, QStringLiteral("我院新门诊楼正式启用"));
    EXPECT_EQ(detail->createTime, 1796956200000);
    EXPECT_EQ(detail->sourceText(), QStringLiteral("宣传科"));
    EXPECT_TRUE(detail->titleImg.endsWith(QStringLiteral("/news-banner-1.svg")));
    EXPECT_TRUE(detail->content.startsWith(QStringLiteral("<html>")));
    // The answer names no item: another item's is told by its title.
    EXPECT_FALSE(BulletinDetail::from(SandboxFixtureData::data("100402", {{"titleId", "1002"}}), asked));
}

TEST(BulletinDetailTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<BulletinDetail> read;
    };
    // A title with surrounding spaces, " 启用 ", still matches the asked "启用" and is kept as given.
    // An empty, absent, non-text or different title yields nullopt, as does an answer that is a
    // list, a text or null. Numbers become their text, so 13800138000 reads "13800138000". An
    // array source reads as an empty yet present source.
    const Case cases[] = {
        {"every field",
         R"({"title":"启用","createTime":1699977600000,"source":"院办","titleImg":"https://h.example/t.png",
             "content":"<p>正文</p>"})",
         BulletinDetail{"启用", 1699977600000, QStringLiteral("院办"), "https://h.example/t.png", "<p>正文</p>"}},
        {"absent fields but its title", R"({"title":"启用"})", BulletinDetail{"启用", {}, {}, {}, {}}},
        {"an empty source is a source", R"({"title":"启用","source":""})",
         BulletinDetail{"启用", {}, QString(), {}, {}}},
        {"numbers for texts", R"({"title":" 启用 ","source":12,"titleImg":1,"content":13800138000})",
         BulletinDetail{" 启用 ", {}, QStringLiteral("12"), "1", "13800138000"}},
        {"a time as text", R"({"title":"启用","createTime":"1699977600000"})",
         BulletinDetail{"启用", 1699977600000, {}, {}, {}}},
        // A time is a whole number of milliseconds read strictly; anything else is no time, never 1970's.
        {"a time with a fraction", R"({"title":"启用","createTime":1699977599999.9})",
         BulletinDetail{"启用", {}, {}, {}, {}}},
        {"a time that is no number", R"({"title":"启用","createTime":"昨天"})", BulletinDetail{"启用", {}, {}, {}, {}}},
        {"a time with a unit", R"({"title":"启用","createTime":" 7元"})", BulletinDetail{"启用", {}, {}, {}, {}}},
        {"a time past the range", R"({"title":"启用","createTime":"1e400"})", BulletinDetail{"启用", {}, {}, {}, {}}},
        {"an empty time", R"({"title":"启用","createTime":""})", BulletinDetail{"启用", {}, {}, {}, {}}},
        {"kinds that are no text", R"({"title":"启用","source":[1],"content":true})",
         BulletinDetail{"启用", {}, QString(), {}, {}}},
        // Without the title its row showed it is not the item opened.
        {"absent fields", "{}", std::nullopt},
        {"no data", "null", std::nullopt},
        {"another title", R"({"title":"停诊"})", std::nullopt},
        {"an empty title", R"({"title":""})", std::nullopt},
        {"a title that is no text", R"({"title":{"a":1}})", std::nullopt},
        {"a list", R"([{"title":"启用"}])", std::nullopt},
        {"a text", R"("启用")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            BulletinDetail::from(ReaderAnswers::json(c.answer),
                                 AskedRecord{QStringLiteral("1"), {{QStringLiteral("title"), QStringLiteral("启用")}}}),
            c.read);
    }
    // The record here carries no title at all, so even a well-formed answer cannot be matched.
    EXPECT_FALSE(BulletinDetail::from(ReaderAnswers::json(R"({"title":"启用"})"), AskedRecord{QStringLiteral("1")}))
        << "without the row's title nothing tells the item";
}

TEST(BulletinDetailTest, TheDayCutsTheMillisecondsAndTheSourceSaysUnknownOnlyWhenAbsent)
{
    const struct
    {
        qint64 createTime;
        const char *day;
    } days[] = {{0, "1970-01-01"}, {1699977600000, "2023-11-15"}, {1699977599999, "2023-11-14"}};
    for (const auto &d : days) {
        BulletinDetail detail;
        detail.createTime = d.createTime;
        EXPECT_EQ(detail.createDay(), QString::fromLatin1(d.day)) << d.createTime;
    }
    // An absent time gives an empty day, and an absent source gives "未知", while a source set to an
    // empty string gives empty text.
    EXPECT_EQ(BulletinDetail{}.createDay(), QString()) << "no time is no day, never 1970's";
    EXPECT_EQ(BulletinDetail{}.sourceText(), QStringLiteral("未知"));
    BulletinDetail empty;
    empty.source = QString();
    EXPECT_EQ(empty.sourceText(), QString());
}
