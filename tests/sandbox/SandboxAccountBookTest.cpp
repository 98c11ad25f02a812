/*
 * Exercises SandboxAccountBook, which sits in front of the fixtures. answer() either returns its
 * own reply or nothing, leaving the request to the fixtures; record() takes in a request that
 * changes something; apply() rewrites a fixture answer to show those changes for the psnId asked
 * about. know() gives the book a fixture person's details, setStorePath() makes it save to and
 * reload from a file, and setUploadsBase() sets the base of picture addresses. The tests follow
 * the order a client would: judge with answer(), record() the accepted request, then read back
 * through apply() or answer().
 */
#include "sandbox-service/SandboxAccountBook.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fixture card whose cardNumber is its id prefixed with N. A flag of "1" marks the default card.
QJsonObject accountBookCard(const char *id, const char *flag)
{
    return QJsonObject{{"id", id}, {"cardNumber", QStringLiteral("N%1").arg(id)}, {"defaultFlag", flag}};
}

// Wraps cards in the code 0 answer shape that apply() rewrites for card lists.
QJsonObject accountBookAnswer(const QJsonArray &cards)
{
    return QJsonObject{{"code", 0}, {"data", QJsonObject{{"cardList", cards}}}};
}

// Renders a card list as its ids in order, with * after the default one. For example, 5001 flagged
// "1" followed by 5002 flagged "0" gives [5001*, 5002].
QStringList accountBookShown(const QJsonObject &answer)
{
    QStringList out;
    for (const QJsonValue &card : answer.value("data").toObject().value("cardList").toArray())
        out << card.toObject().value("id").toString()
                   + (card.toObject().value("defaultFlag").toString() == "1" ? "*" : "");
    return out;
}

} // namespace

TEST(SandboxAccountBookTest, TheDemoUsersCardChangesShowInTheirCardListsOnly)
{
    SandboxAccountBook book;
    const QJsonObject fixture = accountBookAnswer({accountBookCard("5001", "1"), accountBookCard("5002", "0")});
    const QJsonObject mine{{"psnId", "880001"}};
    // With nothing recorded, apply() must hand the fixture answer back unchanged.
    EXPECT_EQ(book.apply("100207", mine, fixture), fixture) << "nothing changed yet";

    // This answer is passed to the 100206 record so the book can copy cardTypeName and hosName for
    // a card of cardType 2 at hosId 1001.
    const QJsonArray types{QJsonObject{
        {"hosName", "一院"},
        {"cardList", QJsonArray{QJsonObject{
                         {"cardType", "2"}, {"cardTypeName", "医保卡"}, {"hosName", "一院"}, {"hosId", "1001"}}}}}};
    book.record("100206", {{"psnId", "880001"}, {"cardType", "2"}, {"cardNumber", "A1"}, {"hosId", "1001"}}, types);
    // Next, 5002 is made the default (10020601) and 5001 is deleted (100208).
    book.record("10020601", {{"psnId", "880001"}, {"id", "5002"}});
    book.record("100208", {{"psnId", "880001"}, {"id", "5001"}});
    const QJsonObject list = book.apply("100207", mine, fixture);
    // 5001 is gone, 5002 carries the default mark, and the added card comes last with id 9001, the
    // first id the book hands out.
    EXPECT_EQ(accountBookShown(list), (QStringList{"5002*", "9001"}));
    const QJsonObject added = list.value("data").toObject().value("cardList").toArray().last().toObject();
    EXPECT_EQ(added.value("cardTypeName").toString(), QStringLiteral("医保卡"));
    EXPECT_EQ(added.value("hosName").toString(), QStringLiteral("一院"));
    EXPECT_EQ(added.value("cardNumber").toString(), QStringLiteral("A1"));

    // The user's own record carries the same cards; other people and codes are untouched.
    EXPECT_EQ(accountBookShown(book.apply("100203", mine, fixture)), (QStringList{"5002*", "9001"}));
    // A different psnId, and a code the book does not rewrite (100216), both get the fixture
    // answer back as it was.
    EXPECT_EQ(book.apply("100207", {{"psnId", "880002"}}, fixture), fixture);
    EXPECT_EQ(book.apply("100216", mine, fixture), fixture);
}

// A card deleted is no card of the person's any more: it is made the default
// one, or deleted again, by nobody; another person's card of that id is theirs.
TEST(SandboxAccountBookTest, ADeletedCardCannotBeMadeTheDefaultOne)
{
    SandboxAccountBook book;
    const QJsonObject card{{"psnId", "880001"}, {"id", "5001"}};
    // Before any deletion the book has no verdict on card 5001, so the fixtures decide.
    EXPECT_FALSE(book.answer("10020601", card)) << "the fixtures answer a card not deleted";
    book.record("100208", card);
    for (const char *funcode : {"10020601", "100208"}) {
        SCOPED_TRACE(funcode);
        // Once 5001 is deleted, both making it the default and deleting it again are refused by
        // the book itself, with a nonzero code and the deleted-card message.
        const std::optional<QJsonObject> refused = book.answer(funcode, card);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->value("code").toInt(), 0);
        EXPECT_EQ(refused->value("messageOut").toString(), QStringLiteral("该就诊卡已删除"));
    }
    // The refusal is keyed by person and id together. The same id under 880002, or another id
    // under 880001, is still left to the fixtures.
    EXPECT_FALSE(book.answer("10020601", {{"psnId", "880002"}, {"id", "5001"}}));
    EXPECT_FALSE(book.answer("10020601", {{"psnId", "880001"}, {"id", "5002"}}));
}

TEST(SandboxAccountBookTest, AChangedNameIsTheUsersNameFromThenOn)
{
    SandboxAccountBook book;
    const QJsonObject user{{"code", 0}, {"data", QJsonObject{{"name", "张三"}, {"idCard", "110101199003071234"}}}};
    // The new name is kept as given, space included. apply() on 100203 replaces data.name for
    // 880001 and for no one else.
    book.record("100204", {{"psnId", "880001"}, {"name", "李 四"}});
    EXPECT_EQ(book.apply("100203", {{"psnId", "880001"}}, user).value("data").toObject().value("name").toString(),
              QStringLiteral("李 四"));
    EXPECT_EQ(book.apply("100203", {{"psnId", "880002"}}, user), user);
}

namespace {

// The verification code the book accepts for sign-up, password reset and phone binding, taken from
// the book rather than written out.
const QString demoCode = SandboxAccountBook::demoCodeDigest();

// The book's verdict on a request: "code:message", or "fixture" when it leaves the request to the fixtures.
QString verdict(const SandboxAccountBook &book, const QString &funcode, const QJsonObject &args)
{
    // A missing code reads as -1, so an answer without one shows as "-1:" followed by its message.
    const std::optional<QJsonObject> answer = book.answer(funcode, args);
    if (!answer)
        return QStringLiteral("fixture");
    return QString::number(answer->value("code").toInt(-1)) + ":" + answer->value("messageOut").toString();
}

QString signedInAs(const SandboxAccountBook &book, const QString &user, const QString &password)
{
    // The user field may hold an ID card number or a phone number. The helper returns the fixture
    // marker when the book has no verdict, messageOut on a refusal, and otherwise the psnId that
    // signed in.
    const std::optional<QJsonObject> answer = book.answer("100301", {{"user", user}, {"password", password}});
    if (!answer)
        return QStringLiteral("fixture");
    if (answer->value("code").toInt(-1) != 0)
        return answer->value("messageOut").toString();
    return answer->value("data").toObject().value("psnId").toString();
}

void signUp(SandboxAccountBook &book)
{
    // Registers a person whose user and idCard are the same number, with password P1 and the demo
    // code. The first account the book creates gets psnId 890001, which the tests below expect.
    book.record("10020102", {{"user", "110101200001011238"},
                             {"idCard", "110101200001011238"},
                             {"name", "王五"},
                             {"phone", "13700137000"},
                             {"password", "P1"},
                             {"verifyCode", demoCode}});
}

} // namespace

// A new account signs in by its ID card or phone with its password, and only
// with the one it changed or reset to last.
TEST(SandboxAccountBookTest, ANewAccountSignsInWithItsLatestPassword)
{
    SandboxAccountBook book;
    // Before the sign-up the book knows nobody by this number, so sign-in falls through to the
    // fixtures.
    EXPECT_EQ(signedInAs(book, "110101200001011238", "P1"), QStringLiteral("fixture")) << "unknown before the sign-up";
    signUp(book);
    EXPECT_EQ(signedInAs(book, "110101200001011238", "P1"), QStringLiteral("890001"));
    EXPECT_EQ(signedInAs(book, "13700137000", "P1"), QStringLiteral("890001"));
    // A wrong password for a person the book owns is refused by the book and not passed on to the
    // fixtures.
    EXPECT_EQ(signedInAs(book, "13700137000", "P0"), QStringLiteral("密码错误"));
    // For an ID card already registered, 10020101 answers with code 0 and the already-registered
    // text, while a second 10020102 sign-up is refused with code 1.
    EXPECT_EQ(verdict(book, "10020101", {{"idCard", "110101200001011238"}}),
              QStringLiteral("0:该身份证号已注册，请直接登录"));
    EXPECT_EQ(verdict(book, "10020102", {{"user", "110101200001011238"}, {"idCard", "110101200001011238"}}),
              QStringLiteral("1:该身份证号已注册"));

    const QJsonObject change{{"psnId", "890001"}, {"oldPassword", "P0"}, {"newPassword", "P2"}};
    EXPECT_EQ(verdict(book, "100212", change), QStringLiteral("1:旧密码错误"));
    const QJsonObject rightChange{{"psnId", "890001"}, {"oldPassword", "P1"}, {"newPassword", "P2"}};
    EXPECT_EQ(verdict(book, "100212", rightChange), QStringLiteral("0:密码修改成功"));
    book.record("100212", rightChange);
    EXPECT_EQ(signedInAs(book, "13700137000", "P1"), QStringLiteral("密码错误"));
    EXPECT_EQ(signedInAs(book, "13700137000", "P2"), QStringLiteral("890001"));

    // Before reporting the code as sent, 10021301 checks that the phone given belongs to that
    // user.
    EXPECT_EQ(verdict(book, "10021301", {{"user", "110101200001011238"}, {"phone", "13800138000"}}),
              QStringLiteral("1:身份证号与手机号码不匹配"));
    EXPECT_EQ(verdict(book, "10021301", {{"user", "110101200001011238"}, {"phone", "13700137000"}}),
              QStringLiteral("0:验证码已发送"));
    const QJsonObject reset{{"user", "110101200001011238"}, {"verifyCode", demoCode}, {"newPassword", "P3"}};
    // A reset with the wrong verify code is refused. After the accepted reset is recorded, the
    // earlier password P2 stops working.
    EXPECT_EQ(verdict(book, "100213", {{"user", "110101200001011238"}, {"verifyCode", "X"}, {"newPassword", "P3"}}),
              QStringLiteral("1:验证码错误"));
    EXPECT_EQ(verdict(book, "100213", reset), QStringLiteral("0:密码重置成功，请使用新密码登录"));
    book.record("100213", reset);
    EXPECT_EQ(signedInAs(book, "110101200001011238", "P2"), QStringLiteral("密码错误"));
    EXPECT_EQ(signedInAs(book, "110101200001011238", "P3"), QStringLiteral("890001"));

    // The record and the cards are the new person's own, not the demo user's.
    const std::optional<QJsonObject> record = book.answer("100203", {{"psnId", "890001"}});
    ASSERT_TRUE(record);
    const QJsonObject user = book.apply("100203", {{"psnId", "890001"}}, *record).value("data").toObject();
    EXPECT_EQ(user.value("name").toString(), QStringLiteral("王五"));
    EXPECT_EQ(user.value("mobile").toString(), QStringLiteral("13700137000"));
    EXPECT_EQ(user.value("sex").toString(), QStringLiteral("1"));
    EXPECT_TRUE(
        book.answer("100207", {{"psnId", "890001"}})->value("data").toObject().value("cardList").toArray().isEmpty());
}

// A person of the fixtures: the fixtures decide until they changed something,
// then the book remembers it.
TEST(SandboxAccountBookTest, AFixturePersonsChangedPasswordPhoneAndPictureAreRemembered)
{
    SandboxAccountBook book;
    // know() lets the book match this fixture person by name, idCard and mobile. Until a change is
    // recorded, it still leaves their requests to the fixtures.
    book.know("880001", {{"name", "张三"}, {"idCard", "110101199003071234"}, {"mobile", "13800138000"}});
    EXPECT_EQ(signedInAs(book, "13800138000", "OLD"), QStringLiteral("fixture"));
    EXPECT_EQ(verdict(book, "100212", {{"psnId", "880001"}, {"oldPassword", "OLD"}}), QStringLiteral("fixture"));
    // After this change the book judges this person's sign-ins itself. The old password is
    // refused, and the new one works by ID card as well as by phone.
    book.record("100212", {{"psnId", "880001"}, {"oldPassword", "OLD"}, {"newPassword", "NEW"}});
    EXPECT_EQ(signedInAs(book, "13800138000", "OLD"), QStringLiteral("密码错误"));
    EXPECT_EQ(signedInAs(book, "110101199003071234", "NEW"), QStringLiteral("880001"));

    const QJsonObject bind{
        {"psnId", "880001"}, {"verifyCode", demoCode}, {"password", "NEW"}, {"phone", "13600136000"}};
    // Binding a new phone with 100221 requires the current password, which is NEW after the change
    // above.
    EXPECT_EQ(verdict(book, "100221", {{"psnId", "880001"}, {"verifyCode", demoCode}, {"password", "OLD"}}),
              QStringLiteral("1:密码错误"));
    EXPECT_EQ(verdict(book, "100221", bind), QStringLiteral("0:绑定成功"));
    book.record("100221", bind);
    EXPECT_EQ(signedInAs(book, "13600136000", "NEW"), QStringLiteral("880001"));
    // The old phone no longer matches anybody, so the book answers that the user does not exist
    // instead of deferring to the fixtures.
    EXPECT_EQ(signedInAs(book, "13800138000", "NEW"), QStringLiteral("用户不存在"))
        << "the old phone is no longer theirs";

    // An uploaded picture is shown at base/fileName.jpg?v=1. The base64 in img is decoded and
    // kept, so uploadedPicture() returns the original bytes, or nothing for a person without an
    // upload.
    book.setUploadsBase("http://127.0.0.1:9/uploads");
    const QByteArray jpeg("\xff\xd8\xff\xe0-picture");
    book.record("100205",
                {{"psnId", "880001"}, {"img", QString::fromLatin1(jpeg.toBase64())}, {"fileName", "880001HeadImg"}});
    const QJsonObject fixtureRecord{
        {"code", 0}, {"data", QJsonObject{{"name", "张三"}, {"mobile", "13800138000"}, {"picture", ""}}}};
    // apply() overwrites the fixture's mobile and empty picture with the recorded values.
    const QJsonObject shown = book.apply("100203", {{"psnId", "880001"}}, fixtureRecord).value("data").toObject();
    EXPECT_EQ(shown.value("mobile").toString(), QStringLiteral("13600136000"));
    EXPECT_EQ(shown.value("picture").toString(), QStringLiteral("http://127.0.0.1:9/uploads/880001HeadImg.jpg?v=1"));
    EXPECT_EQ(book.uploadedPicture("880001"), jpeg);
    EXPECT_TRUE(book.uploadedPicture("880002").isEmpty());
}

TEST(SandboxAccountBookTest, TheNewDefaultCardComesFirst)
{
    SandboxAccountBook book;
    const QJsonObject fixture = accountBookAnswer({accountBookCard("5001", "1"), accountBookCard("5002", "0")});
    // The card is added without a card-type answer and then made the default as id 9001. It moves
    // to the front, and the fixture cards follow in their fixture order.
    book.record("100206", {{"psnId", "880001"}, {"cardType", "1"}, {"cardNumber", "A1"}, {"hosId", "1001"}});
    book.record("10020601", {{"psnId", "880001"}, {"id", "9001"}});
    EXPECT_EQ(accountBookShown(book.apply("100207", {{"psnId", "880001"}}, fixture)),
              (QStringList{"9001*", "5001", "5002"}));
}

TEST(SandboxAccountBookTest, AStoreFileKeepsTheBookAcrossRestarts)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("accounts.json");
    {
        SandboxAccountBook book;
        book.setStorePath(store);
        signUp(book);
        book.record("10020601", {{"psnId", "880001"}, {"id", "5002"}});
    }
    SandboxAccountBook restarted;
    restarted.setStorePath(store);
    EXPECT_EQ(signedInAs(restarted, "13700137000", "P1"), QStringLiteral("890001"));
    const QJsonObject fixture = accountBookAnswer({accountBookCard("5001", "1"), accountBookCard("5002", "0")});
    EXPECT_EQ(accountBookShown(restarted.apply("100207", {{"psnId", "880001"}}, fixture)),
              (QStringList{"5002*", "5001"}));
    restarted.record("10020102", {{"user", "110101199912311231"},
                                  {"idCard", "110101199912311231"},
                                  {"name", "赵六"},
                                  {"phone", "13500135000"},
                                  {"password", "Q1"}});
    // A second sign-up after the reload gets 890002, so the id counter is restored from the file
    // and not restarted.
    EXPECT_EQ(signedInAs(restarted, "13500135000", "Q1"), QStringLiteral("890002")) << "ids are not given twice";

    SandboxAccountBook inMemory;
    // A book without a store path starts empty and knows nobody.
    EXPECT_EQ(signedInAs(inMemory, "13700137000", "P1"), QStringLiteral("fixture"));
}

namespace {

// Returns the key's values from each data.list entry, or the single data[key] when there is no
// list, so both answer shapes compare as lists.
QStringList namesIn(const QJsonObject &answer, const char *key)
{
    const QJsonObject data = answer.value("data").toObject();
    if (!data.contains("list"))
        return {data.value(QLatin1String(key)).toString()};
    QStringList names;
    for (const QJsonValue &entry : data.value("list").toArray())
        names << entry.toObject().value(QLatin1String(key)).toString();
    return names;
}

} // namespace

// After a rename every answer that names the patient names the new name:
// the records, the visits of the day (the certificate) and the charges.
TEST(SandboxAccountBookTest, AnswersThatNameTheRenamedPatientNameTheNewName)
{
    SandboxAccountBook book;
    book.know("880001", {{"name", "张三"}, {"idCard", "110101199003071234"}, {"mobile", "13800138000"}});
    book.know("880002", {{"name", "李四"}, {"idCard", "110101199505052345"}, {"mobile", "13900139000"}});
    struct Case
    {
        const char *funcode;
        const char *key;
        QJsonObject data;
    };
    const auto listOf = [](const char *key, const QStringList &names) {
        QJsonArray list;
        for (const QString &name : names)
            list.append(QJsonObject{{QLatin1String(key), name}});
        return QJsonObject{{"list", list}};
    };
    // Three answers carry a list of names and two carry a single object. Entries of the other
    // patient must stay as they are, while repeated entries of the renamed one must all change.
    const Case cases[] = {
        {"100901", "name", listOf("name", {"张三", "李四", "张三"})},
        {"100902", "name", listOf("name", {"张三"})},
        {"100903", "name", {{"name", "张三"}, {"orderId", "GH1"}}},
        {"101301", "patName", listOf("patName", {"张三", "李四"})},
        {"102102", "patName", {{"patName", "张三"}, {"payState", "1"}}},
    };
    const QJsonObject mine{{"psnId", "880001"}};
    for (const Case &c : cases) {
        const QJsonObject answer{{"code", 0}, {"data", c.data}};
        // Before the rename, apply() returns every answer unchanged.
        EXPECT_EQ(book.apply(c.funcode, mine, answer), answer) << c.funcode << ": nobody renamed yet";
    }
    book.record("100204", {{"psnId", "880001"}, {"name", "张三丰"}});
    for (const Case &c : cases) {
        const QJsonObject answer{{"code", 0}, {"data", c.data}};
        QStringList expected = namesIn(answer, c.key);
        // Expected names replace only the exact old name. For example, 101301's [old name, 李四]
        // becomes [new name, 李四], while a name merely containing the old one would stay.
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^张三$")), QStringLiteral("张三丰"));
        EXPECT_EQ(namesIn(book.apply(c.funcode, mine, answer), c.key), expected) << c.funcode;
        const QJsonObject refused{{"code", 1}, {"messageOut", "no"}};
        // Refused answers (code 1) are never rewritten, even for codes whose successful answers
        // are.
        EXPECT_EQ(book.apply(c.funcode, mine, refused), refused);
    }
    // Answers that do not name the patient keep their names.
    const QJsonObject doctor{{"code", 0}, {"data", QJsonObject{{"name", "张三"}}}};
    // The 100507 answer also has a name field, but it is not the patient's, so the rename leaves
    // it alone.
    EXPECT_EQ(book.apply("100507", mine, doctor), doctor);
}
