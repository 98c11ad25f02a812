#include "platform/foundation/Clock.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void write(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

const QByteArray pagedList = R"({"choices":[
  {"when":{"pageNo":1,"status":"1"},"answer":{"code":0,"data":{"list":["p1-unpaid"]}}},
  {"when":{"pageNo":2,"status":"1"},"answer":{"code":0,"data":{"list":["p2-unpaid"]}}},
  {"when":{"pageNo":1},"answer":{"code":0,"data":{"list":["p1-all"]}}},
  {"when":{"pageNo":2},"answer":{"code":0,"data":{"list":[]}}}
]})";

QJsonObject args(std::initializer_list<QPair<QString, QJsonValue>> pairs)
{
    QJsonObject object;
    for (const auto &pair : pairs)
        object.insert(pair.first, pair.second);
    return object;
}

} // namespace

TEST(FixtureStoreTest, AnswerIsChosenByTheRequestArguments)
{
    QTemporaryDir dir;
    write(dir, QStringLiteral("900001.json"), pagedList);
    FixtureStore store(dir.path());

    struct Case
    {
        const char *name;
        QJsonObject args;
        FixtureStore::Lookup lookup;
        QString first;
    };
    const Case cases[] = {
        {"first page, filtered", args({{"pageNo", 1}, {"status", "1"}}), FixtureStore::Lookup::Found, "p1-unpaid"},
        {"page as text matches a number", args({{"pageNo", "2"}, {"status", "1"}}), FixtureStore::Lookup::Found,
         "p2-unpaid"},
        {"other filter falls through to the unfiltered page", args({{"pageNo", 1}, {"status", "2"}}),
         FixtureStore::Lookup::Found, "p1-all"},
        {"empty last page", args({{"pageNo", 2}}), FixtureStore::Lookup::Found, QString()},
        {"no choice fits", args({{"pageNo", 3}}), FixtureStore::Lookup::NoMatch, QString()},
        {"a missing argument never matches", QJsonObject(), FixtureStore::Lookup::NoMatch, QString()},
    };
    for (const Case &c : cases) {
        QJsonObject out;
        EXPECT_EQ(store.answer(QStringLiteral("900001"), c.args, 0, &out), c.lookup) << c.name;
        if (c.lookup == FixtureStore::Lookup::Found)
            EXPECT_EQ(out.value("data").toObject().value("list").toArray().first().toString(), c.first) << c.name;
    }
}

TEST(FixtureStoreTest, ChoicesWithoutAnAnswerObjectAreBroken)
{
    QTemporaryDir dir;
    write(dir, QStringLiteral("900002.json"), R"({"choices":[{"when":{"a":"1"}}]})");
    EXPECT_EQ(FixtureStore(dir.path()).answer(QStringLiteral("900002"), args({{"a", "1"}}), 0, nullptr),
              FixtureStore::Lookup::Broken);
}

TEST(FixtureStoreTest, TimesAreWrittenRelativeToNowInTheServiceZone)
{
    // 2026-03-01 08:00:00 in Shanghai
    const qint64 now = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Clock::serviceTimeZone()).toMSecsSinceEpoch();
    struct Case
    {
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {"{{now}}", "2026/03/01 08:00:00"},
        {"{{now-90s}}", "2026/03/01 07:58:30"},
        {"{{now+30m}}", "2026/03/01 08:30:00"},
        {"{{now-9h}}", "2026/02/28 23:00:00"},
        {"{{now+1d|yyyyMMdd}}", "20260302"},
        {"{{now|HH:mm}} and {{now-1d|yyyy/MM/dd}}", "08:00 and 2026/02/28"},
        {"{{nowhere}} {{images}}", "{{nowhere}} {{images}}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FixtureStore::withTimes(c.in, now), c.out) << c.in.constData();
}

TEST(FixtureStoreTest, DemoFixturesChooseByTypeFlagAndSignInByUserAndPassword)
{
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject out;
    ASSERT_EQ(store.answer(QStringLiteral("10040401"), args({{"typeFlag", "5"}}), 0, &out), FixtureStore::Lookup::Found);
    EXPECT_TRUE(out.value("data").toObject().value("content").toString().contains(QStringLiteral("报到")));
    ASSERT_EQ(store.answer(QStringLiteral("10040401"), args({{"typeFlag", "11"}}), 0, &out), FixtureStore::Lookup::Found);
    EXPECT_TRUE(out.value("data").toObject().value("content").toString().contains(QStringLiteral("凭证")));

    const QString digest = QStringLiteral("F59BD65F7EDAFB087A81D4DCA06C4910");   // the demo password's
    ASSERT_EQ(store.answer(QStringLiteral("100301"), args({{"user", "13800138000"}, {"password", digest}}), 0, &out),
              FixtureStore::Lookup::Found);
    EXPECT_EQ(out.value("code").toInt(-1), 0);
    EXPECT_EQ(out.value("data").toObject().value("psnId").toString(), QStringLiteral("880001"));
    ASSERT_EQ(store.answer(QStringLiteral("100301"), args({{"user", "13800138000"}, {"password", "x"}}), 0, &out),
              FixtureStore::Lookup::Found);
    EXPECT_EQ(out.value("messageOut").toString(), QStringLiteral("密码错误"));
    ASSERT_EQ(store.answer(QStringLiteral("100301"), args({{"user", "13900000000"}, {"password", digest}}), 0, &out),
              FixtureStore::Lookup::Found);
    EXPECT_EQ(out.value("code").toInt(), 1);
}
