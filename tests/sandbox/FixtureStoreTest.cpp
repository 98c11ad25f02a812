/*
 * Tests how FixtureStore picks an answer and fills in times, using small fixtures written to a
 * temporary folder as well as the shipped demo fixtures. A fixture file is named after its funcode
 * and holds a choices array, where each choice has when values, optional like patterns and an
 * answer. The cases show several rules: when values must equal the request's arguments, with text
 * and numbers treated alike; like patterns must match the whole argument; and a choice without
 * when fits any request. A fitting choice without an answer object makes the lookup Broken.
 * withTimes replaces {{now...}} placeholders with times relative to the now it is given.
 */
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

// ASSERT_TRUE here only leaves this void helper, so the calling test goes on without the file and
// fails later on the lookup.
void write(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// For each page, a choice filtered by status precedes the page-only choice. A status-1 request
// gets the filtered answer, while any other status falls through to the page-only answer, whose
// page 2 is an empty list.
const QByteArray pagedList = R"({"choices":[
  {"when":{"pageNo":1,"status":"1"},"answer":{"code":0,"data":{"list":["p1-unpaid"]}}},
  {"when":{"pageNo":2,"status":"1"},"answer":{"code":0,"data":{"list":["p2-unpaid"]}}},
  {"when":{"pageNo":1},"answer":{"code":0,"data":{"list":["p1-all"]}}},
  {"when":{"pageNo":2},"answer":{"code":0,"data":{"list":[]}}}
]})";

// Pairs are inserted in order, so a repeated key keeps the later value.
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
        // The expected first element of data.list, checked only when the lookup is Found.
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
        // Now is 0 because these answers contain no time placeholders.
        EXPECT_EQ(store.answer(QStringLiteral("900001"), c.args, 0, &out), c.lookup) << c.name;
        if (c.lookup == FixtureStore::Lookup::Found) {
            EXPECT_EQ(out.value("data").toObject().value("list").toArray().first().toString(), c.first) << c.name;
        }
    }
}

TEST(FixtureStoreTest, ChoicesWithoutAnAnswerObjectAreBroken)
{
    QTemporaryDir dir;
    // The when clause fits the request, yet the lookup reports Broken rather than NoMatch because
    // the choice has no answer.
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
    // Offsets use the units s, m, h and d. Going back nine hours from 08:00 crosses into the
    // previous day. A |format suffix replaces the default yyyy/MM/dd HH:mm:ss. Each placeholder in
    // a text is replaced separately, and tokens that merely begin with "now", or that name
    // something else, stay as written.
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
    // The typeFlag argument alone selects which notice content comes back, and each notice is
    // checked by a substring it must contain.
    ASSERT_EQ(store.answer(QStringLiteral("10040401"), args({{"typeFlag", "5"}}), 0, &out),
              FixtureStore::Lookup::Found);
    EXPECT_TRUE(out.value("data").toObject().value("content").toString().contains(QStringLiteral("报到")));
    ASSERT_EQ(store.answer(QStringLiteral("10040401"), args({{"typeFlag", "11"}}), 0, &out),
              FixtureStore::Lookup::Found);
    EXPECT_TRUE(out.value("data").toObject().value("content").toString().contains(QStringLiteral("凭证")));

    const QString digest = QStringLiteral("F5D2B6497271CA48DEBCB94F229D8C67"); // the demo password's
    // The right user and digest sign in as patient 880001. A wrong password is still Found but
    // carries a refusal message, and an unknown user gets code 1.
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

TEST(FixtureStoreTest, LikePatternsMatchTheWholeArgument)
{
    QTemporaryDir dir;
    // The first choice requires kind "a" plus a digest of exactly four uppercase hex characters.
    // Every other request falls to the catch-all choice, which answers code 1.
    write(dir, QStringLiteral("1.json"), R"({"choices":[
      {"when":{"kind":"a"},"like":{"digest":"[0-9A-F]{4}"},"answer":{"code":0}},
      {"answer":{"code":1}}]})");
    FixtureStore store(dir.path());
    struct Case
    {
        QJsonObject in;
        int code;
    };
    // The pattern allows only uppercase characters, so lowercase "09af" fails. Because the pattern
    // must match the whole argument, the five-character digest fails too.
    const Case cases[] = {
        {args({{"kind", "a"}, {"digest", "09AF"}}), 0},
        {args({{"kind", "a"}, {"digest", "09AF0"}}), 1}, // longer than the pattern
        {args({{"kind", "a"}, {"digest", "09af"}}), 1},
        {args({{"kind", "a"}}), 1}, // a missing argument never matches
        {args({{"kind", "b"}, {"digest", "09AF"}}), 1},
    };
    for (const Case &c : cases) {
        QJsonObject out;
        ASSERT_EQ(store.answer(QStringLiteral("1"), c.in, 0, &out), FixtureStore::Lookup::Found);
        EXPECT_EQ(out.value("code").toInt(-1), c.code) << QJsonDocument(c.in).toJson().constData();
    }
}

// The account fixtures check the digests they are sent: the demo code is
// 123456, the new patient's password abc123 (new456 after a reset).
TEST(FixtureStoreTest, AccountFixturesCheckTheDigestsTheyAreSent)
{
    const QString code = QStringLiteral("F5D2B6497271CA48DEBCB94F229D8C67"); // 123456
    const QString abc123 = QStringLiteral("02CF6A5317E012C82FCD076F06939FD4");
    const QString new456 = QStringLiteral("92439C34CD2834A5D95E5EBF86B4F438");
    // The same id number serves as both user and idCard for the new patient.
    const QString newId = QStringLiteral("110101199505052345");
    const QJsonObject signUp = args({{"user", newId},
                                     {"idCard", newId},
                                     {"name", "李四"},
                                     {"phone", "13900139000"},
                                     {"password", abc123},
                                     {"verifyCode", code},
                                     {"userType", "1"},
                                     {"fromProduct", "1"},
                                     {"registerProtocol", "1"},
                                     {"zctjr", ""},
                                     {"invitationCode", ""},
                                     {"consentCode", "CONSENT-2026"},
                                     {"consentVersion", "1.0"}});
    // The object is taken by value, so each variant changes one field while signUp itself stays
    // intact.
    auto with = [](QJsonObject object, const QString &key, const QJsonValue &value) {
        object.insert(key, value);
        return object;
    };
    struct Case
    {
        QString funcode;
        QJsonObject in;
        int code;
        QString message;
    };
    // The cases follow an account's life: checking the id, sending a code, signing up, signing in,
    // resetting, signing in anew, changing the password and binding a phone. Each refused variant
    // is paired with the accepted digest form of the same request.
    const Case cases[] = {
        {"10020101", args({{"idCard", newId}}), 0, ""},
        {"10020101", args({{"idCard", "110101199003071234"}}), 0, "该身份证号已注册，请直接登录"},
        {"100202", args({{"phone", "13900139000"}, {"user", newId}, {"userType", "1"}, {"fromProduct", "1"}}), 0,
         "验证码已发送"},
        {"10020102", signUp, 0, "注册成功"},
        {"10020102", with(signUp, "verifyCode", "123456"), 1, "验证码错误"},   // a plain code is refused
        {"10020102", with(signUp, "password", "abc123"), 1, "注册信息不完整"}, // so is a plain password
        {"10020102", with(signUp, "consentCode", ""), 1, "注册信息不完整"},    // and missing consent values
        {"100301", args({{"user", newId}, {"password", abc123}}), 0, "登录成功"},
        {"100301", args({{"user", newId}, {"password", "abc123"}}), 1, "密码错误"},
        {"10021301", args({{"user", newId}, {"phone", "13900139000"}, {"userType", "1"}}), 0, "验证码已发送"},
        {"10021301", args({{"user", newId}, {"phone", "13800138000"}, {"userType", "1"}}), 1,
         "身份证号与手机号码不匹配"},
        {"100222", args({{"phone", "13900139000"}, {"verifyCode", code}, {"codeType", "2"}}), 0, "验证成功"},
        {"100222", args({{"phone", "13900139000"}, {"verifyCode", "123456"}, {"codeType", "2"}}), 1, "验证码错误"},
        {"100213", args({{"user", newId}, {"verifyCode", code}, {"userType", "1"}, {"newPassword", new456}}), 0,
         "密码重置成功，请使用新密码登录"},
        {"100213", args({{"user", newId}, {"verifyCode", code}, {"userType", "1"}, {"newPassword", "new456"}}), 1,
         "验证码错误"},
        {"100301", args({{"user", newId}, {"password", new456}}), 0, "登录成功"},
        {"100212", args({{"psnId", "880001"}, {"oldPassword", code}, {"newPassword", abc123}}), 0, "密码修改成功"},
        {"100212", args({{"psnId", "880001"}, {"oldPassword", abc123}, {"newPassword", abc123}}), 1, "旧密码错误"},
        {"100220", args({{"psnId", "880001"}, {"userType", "1"}, {"phone", "13700137000"}}), 0, "验证码已发送"},
        {"100221",
         args({{"psnId", "880001"},
               {"userType", "1"},
               {"phone", "13700137000"},
               {"verifyCode", code},
               {"password", code}}),
         0, "绑定成功"},
        {"100221",
         args({{"psnId", "880001"},
               {"userType", "1"},
               {"phone", "13700137000"},
               {"verifyCode", code},
               {"password", abc123}}),
         1, "密码错误"},
    };
    // One store serves every case, and a fixed now of 0 is enough because only codes and messages
    // are compared.
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    for (const Case &c : cases) {
        QJsonObject out;
        // ASSERT_EQ stops the test at the first funcode without a fitting fixture, since its later
        // checks would read an empty answer.
        ASSERT_EQ(store.answer(c.funcode, c.in, 0, &out), FixtureStore::Lookup::Found) << c.funcode.toStdString();
        EXPECT_EQ(out.value("code").toInt(-1), c.code) << c.funcode.toStdString();
        // An empty expected message skips the message check, as in the first case, where only the
        // code is compared.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(out.value("messageOut").toString(), c.message) << c.funcode.toStdString();
        }
    }
    QJsonObject out;
    // registerFlag tells the two ids apart: it is "0" for the id already registered and "1" for
    // the new patient's id.
    ASSERT_EQ(store.answer("10020101", args({{"idCard", "110101199003071234"}}), 0, &out), FixtureStore::Lookup::Found);
    EXPECT_EQ(out.value("data").toObject().value("registerFlag").toString(), QStringLiteral("0"));
    ASSERT_EQ(store.answer("10020101", args({{"idCard", newId}}), 0, &out), FixtureStore::Lookup::Found);
    EXPECT_EQ(out.value("data").toObject().value("registerFlag").toString(), QStringLiteral("1"));
}
