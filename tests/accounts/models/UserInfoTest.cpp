/*
 * Tests UserInfo's reading of the account answer and the display helpers built on it. The fixture
 * registers the account models before each test, and the user and card helpers build expected
 * values from C strings. The sandbox's code 100203 answers by psnId, giving one account with two
 * cards and one with none, whose masked ID, phone, sex and default card are checked. A table of
 * raw answers compares UserInfo::from, which may refuse, with fromJson, which is expected to give
 * an empty UserInfo instead. A last test checks that an absent field stays null while an empty
 * text stays empty.
 */
#include "accounts/models/AccountsModels.h"
#include "accounts/models/UserInfo.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

UserInfo user(const char *name, const char *idCard, const char *mobile, const char *sex = nullptr)
{
    UserInfo info;
    info.name = QString::fromUtf8(name);
    info.idCard = QString::fromLatin1(idCard);
    info.mobile = QString::fromLatin1(mobile);
    info.storedSex = QString::fromLatin1(sex);
    return info;
}

SingleCard card(const char *number, const char *flag)
{
    SingleCard card;
    card.cardNumber = QString::fromLatin1(number);
    card.defaultFlag = QString::fromLatin1(flag);
    return card;
}

class UserInfoTest : public ::testing::Test
{
protected:
    void SetUp() override { AccountsModels::registerAll(); }
};

} // namespace

TEST_F(UserInfoTest, ReadsTheDemoUsers)
{
    const std::optional<UserInfo> demo = UserInfo::from(SandboxFixtureData::data("100203", {{"psnId", "880001"}}));
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->name, QStringLiteral("张三"));
    // The expected masks keep the first six and last four characters of the ID card and the first
    // three and last four of the phone.
    EXPECT_EQ(demo->idCardWithHide(), QStringLiteral("110101******1234"));
    EXPECT_EQ(demo->phoneWithHide(), QStringLiteral("138****8000"));
    EXPECT_EQ(demo->sex(), QStringLiteral("男"));
    ASSERT_EQ(demo->cardList.size(), 2);
    EXPECT_EQ(demo->cardList.at(1).cardNumber, QStringLiteral("330100198800001"));
    EXPECT_EQ(demo->cardList.at(1).getHosName(), QStringLiteral("示范市中医院"));
    EXPECT_EQ(demo->callDefaultCard().value(QStringLiteral("cardNumber")).toString(), QStringLiteral("000123456789"));

    const std::optional<UserInfo> other = UserInfo::from(SandboxFixtureData::data("100203", {{"psnId", "880002"}}));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->name, QStringLiteral("李四"));
    EXPECT_EQ(other->sex(), QStringLiteral("女"));
    EXPECT_TRUE(other->cardList.isEmpty());
    // With no cards, callDefaultCard is expected to name a placeholder in place of a card number.
    EXPECT_EQ(other->callDefaultCard().value(QStringLiteral("cardNumber")).toString(), QStringLiteral("未添加"));
}

TEST_F(UserInfoTest, ReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    UserInfo everyField = user("王五", "110101199003071234", "13800138000", "2");
    everyField.age = QStringLiteral("36");
    everyField.picture = QStringLiteral("https://img.example/h.png");
    everyField.userAuthFlag = QStringLiteral("1");
    everyField.cardList = {card("000123456789", "1")};
    SingleRelation relation;
    relation.name = QStringLiteral("张建国");
    relation.patienId = QStringLiteral("7001");
    everyField.relationList = {relation};
    // QString equality treats a null and an empty text as equal, so these expectations cannot tell
    // an absent field from an empty one; the last test checks isNull for that.
    UserInfo longNumbers = user("", "110101199003071234", "13800138000", "1");
    longNumbers.cardList = {card("330100198800001", "1")};

    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<UserInfo> read;
    };
    // The 18-digit ID sent as a number exceeds 2^53, beyond which a double cannot hold every
    // integer, so its expected digits check exact reading; the object of wrong kinds is still
    // accepted with every field left empty, unlike the empty object.
    const Case cases[] = {
        {"every field",
         R"({"name":"王五","idCard":"110101199003071234","mobile":"13800138000","age":"36","sex":"2",
             "picture":"https://img.example/h.png","userAuthFlag":"1",
             "cardList":[{"cardNumber":"000123456789","defaultFlag":"1"}],
             "relationList":[{"name":"张建国","patienId":"7001"}]})",
         everyField},
        // An account always names its person: one that says nothing is none.
        {"an empty object", R"({})", std::nullopt},
        {"no data", "null", std::nullopt},
        {"numbers for texts: the ID, phone and card numbers keep every digit",
         R"({"idCard":110101199003071234,"mobile":13800138000,"sex":1,
             "cardList":[{"cardNumber":330100198800001,"defaultFlag":1}]})",
         longNumbers},
        {"kinds that are no text or list are left empty",
         R"({"name":{"x":1},"idCard":[1],"mobile":null,"cardList":{"cardNumber":"1"},"relationList":"x"})", UserInfo{}},
        {"a list", R"([{"name":"王五"}])", std::nullopt},
        {"a text", R"("王五")", std::nullopt},
        {"a number", "1", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserInfo::from(ReaderAnswers::json(c.answer)), c.read);
        EXPECT_EQ(UserInfo::fromJson(ReaderAnswers::json(c.answer)), c.read.value_or(UserInfo()))
            << "a refusal reads empty";
    }
}

TEST_F(UserInfoTest, AbsentFieldsStayNullAndEmptyTextsStayEmpty)
{
    // The sign-in stores a field that came as text, even an empty one, and
    // removes one that did not come: the two must stay apart.
    const std::optional<UserInfo> read = UserInfo::from(ReaderAnswers::json(R"({"name":"","mobile":13800138000})"));
    ASSERT_TRUE(read);
    // The name came as an empty text, so it is expected non-null though empty; idCard never came
    // and stays null.
    EXPECT_FALSE(read->name.isNull());
    EXPECT_TRUE(read->name.isEmpty());
    EXPECT_TRUE(read->idCard.isNull());
    EXPECT_EQ(read->mobile, QStringLiteral("13800138000"));
}
