/*
 * Checks NewsText, which turns news HTML into a list row's summary and a millisecond time into a
 * day, and the news answers read through decode. HospitalTitle holds a titleList of bulletins, and
 * HospitalNews holds a typeList of types, each with its own bulletin list. Both refuse the whole
 * answer when any bulletin lacks one of six required keys. The suite registers the hospital models
 * once before its first test, since decode is handed each type by name.
 */
#include "hospitals/models/HospitalNews.h"
#include "hospitals/models/HospitalTitle.h"
#include "hospitals/models/HospitalsModels.h"
#include "hospitals/models/NewsText.h"
#include "support/ModelDecoding.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

class NewsModelsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { HospitalsModels::registerAll(); }
};

// Builds a bulletin with every key; createTime and sort are sent as numbers, so reading numbers is
// covered too.
QJsonObject newsBulletinJson()
{
    return object(R"({"content":"<p>正文</p>","createTime":1700000000000,"bulletinId":"31","id":"9001",
                      "place":"1","source":"院办","title":"标题","titleImg":"http://h/a.svg","sort":2})");
}

} // namespace

// The summary a list row shows, row by row: tags and line ends dropped,
// entities resolved, 25 UTF-16 units at most before "...".
TEST(NewsTextTest, SummaryTable)
{
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const QString twentyFour = QString(24, QChar(u'字'));
    struct Row
    {
        QString html;
        QString summary;
    };
    // Tags are removed before entities resolve, so "&lt;b&gt;" becomes a literal "<b>" in the
    // summary rather than a tag. An unknown entity such as "&bogus;" stays as written, and hyphens
    // are dropped.
    const Row rows[] = {
        {QStringLiteral("<p>门诊<b>时间</b>调整</p>"), QStringLiteral("门诊时间调整")},
        {QStringLiteral("第一行\r\n第二行"), QStringLiteral("第一行第二行")},
        {QStringLiteral("<p> </p><p>正文</p>"), QStringLiteral("正文")},
        {QStringLiteral("新-冠 疫苗"), QStringLiteral("新冠 疫苗")},
        {QStringLiteral("&ldquo;通知&rdquo;&nbsp; 全文&mdash;&nbsp;完"), QStringLiteral("通知全文完")},
        {QStringLiteral("A&amp;B &lt;C&gt; &#20013;&#x6587; &bogus;"), QStringLiteral("A&B <C> 中文 &bogus;")},
        {QStringLiteral("&lt;b&gt;不是标签&lt;/b&gt;"), QStringLiteral("<b>不是标签</b>")},
        {QString(25, QChar(u'甲')), QString(25, QChar(u'甲'))},
        {QString(26, QChar(u'甲')), QString(25, QChar(u'甲')) + QStringLiteral("...")},
        {QStringLiteral("<h1>") + QString(30, QChar(u'乙')) + QStringLiteral("</h1>"),
         QString(25, QChar(u'乙')) + QStringLiteral("...")},
        // A pair whose first half is unit 25 is left out whole.
        {twentyFour + pair + QStringLiteral("尾"), twentyFour + QStringLiteral("...")},
        // A pair that ends at unit 25 is kept whole.
        {QString(23, QChar(u'字')) + pair + QStringLiteral("尾"),
         QString(23, QChar(u'字')) + pair + QStringLiteral("...")},
        {QString(), QString()},
    };
    for (const Row &row : rows)
        EXPECT_EQ(NewsText::summary(row.html), row.summary) << row.html.toStdString();
}

// Days are Shanghai's whatever the device's zone, the milliseconds cut off.
TEST(NewsTextTest, DaysAtTheShanghaiMidnight)
{
    // 2023-11-14 16:00:00 UTC is midnight of the 15th in Shanghai.
    const qint64 midnight = 1699977600000;
    struct Row
    {
        QString milliseconds;
        QString day;
    };
    // One millisecond or one second before midnight lands on the day before, and 999 ms after
    // lands on the new day. 0 gives the epoch's day in Shanghai's zone.
    const Row rows[] = {
        {QString::number(midnight), QStringLiteral("2023-11-15")},
        {QString::number(midnight - 1), QStringLiteral("2023-11-14")},
        {QString::number(midnight - 1000), QStringLiteral("2023-11-14")},
        {QString::number(midnight + 999), QStringLiteral("2023-11-15")},
        {QStringLiteral("0"), QStringLiteral("1970-01-01")},
        // A time that is no whole number has no day: never 1970's.
        {QString(), QString()},
        {QStringLiteral("不是时间"), QString()},
        {QStringLiteral("1e400"), QString()},
        {QStringLiteral(" 7元"), QString()},
        {QStringLiteral("NaN"), QString()},
    };
    for (const Row &row : rows)
        EXPECT_EQ(NewsText::dayOfMilliseconds(row.milliseconds), row.day) << row.milliseconds.toStdString();
}

TEST_F(NewsModelsTest, BulletinTakesItsOwnIdFromIdAndDaysFromItsTime)
{
    // The titleList holds one complete bulletin.
    const QJsonObject data{{QStringLiteral("titleList"), QJsonArray{newsBulletinJson()}}};
    const HospitalTitle title = as<HospitalTitle>(decode("HospitalTitle", data));
    ASSERT_EQ(title.titleList.size(), 1);
    const Bulletin &bulletin = title.titleList.first();
    // titleId comes from the "id" key and bulletinId from "bulletinId". place, sent as the text
    // "1", reads as the number 1, and sort, sent as 2, reads as "2".
    EXPECT_EQ(bulletin.titleId, QStringLiteral("9001"));
    EXPECT_EQ(bulletin.getBulletinId(), QStringLiteral("31"));
    EXPECT_EQ(bulletin.place, 1);
    EXPECT_FALSE(bulletin.isBanner());
    EXPECT_EQ(bulletin.sort, QStringLiteral("2"));
    EXPECT_EQ(bulletin.createDay(), QStringLiteral("2023-11-15"));

    // createTime, bulletinId and id are optional: without them the bulletin still reads, with no
    // day and an empty bulletinId.
    QJsonObject bare = newsBulletinJson();
    for (const char *key : {"createTime", "bulletinId", "id"})
        bare.remove(QLatin1String(key));
    const HospitalTitle without =
        as<HospitalTitle>(decode("HospitalTitle", QJsonObject{{QStringLiteral("titleList"), QJsonArray{bare}}}));
    ASSERT_EQ(without.titleList.size(), 1);
    EXPECT_EQ(without.titleList.first().createDay(), QString()) << "no time is no day";
    EXPECT_TRUE(without.titleList.first().bulletinId.isEmpty());
}

// One bulletin without a required field refuses the whole answer, in both lists.
TEST_F(NewsModelsTest, AMissingRequiredFieldRefusesTheWholeAnswer)
{
    // Each of the six keys is removed in turn from the second of two bulletins. The first stays
    // complete, so the refusal covers the whole answer, not just the bad entry.
    for (const char *key : {"content", "place", "source", "title", "titleImg", "sort"}) {
        QJsonObject broken = newsBulletinJson();
        broken.remove(QLatin1String(key));
        const QJsonArray list{newsBulletinJson(), broken};
        EXPECT_FALSE(decode("HospitalTitle", QJsonObject{{QStringLiteral("titleList"), list}}).isValid()) << key;
        const QJsonObject type{{QStringLiteral("typeId"), QStringLiteral("14")}, {QStringLiteral("bulletin"), list}};
        EXPECT_FALSE(decode("HospitalNews", QJsonObject{{QStringLiteral("typeList"), QJsonArray{type}}}).isValid())
            << key;
    }
    // An empty object lacks the list key, so both types refuse it.
    EXPECT_FALSE(decode("HospitalNews", QJsonObject{}).isValid());
    EXPECT_FALSE(decode("HospitalTitle", QJsonObject{}).isValid());

    // A type without typeId still reads, and its absent bulletin list reads as empty.
    const HospitalNews types = as<HospitalNews>(decode(
        "HospitalNews", object(R"({"typeList":[{"typeId":"21","typeName":"医院动态"},{"typeName":"无编号"}]})")));
    ASSERT_EQ(types.typeList.size(), 2);
    EXPECT_EQ(types.typeList.at(0).typeId, QStringLiteral("21"));
    EXPECT_TRUE(types.typeList.at(1).bulletin.isEmpty());
}
