#include "accounts/models/AccountsModels.h"
#include "accounts/models/CardList.h"
#include "accounts/models/RelationList.h"
#include "accounts/models/UserInfo.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ModelRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// A text that is not a JSON object yields an empty object.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// One ID card, with what the user and relation masks, sex and birthday should be; a null
// expectation means empty text.
struct IdentityCase
{
    const char *idCard;   // nullptr: missing
    const char *userMask; // nullptr: no text
    const char *relationMask;
    const char *sex;
    const char *birthday;
};

} // namespace

TEST(AccountModelsTest, IdCardMasksSexAndBirthday)
{
    // Worked for 110105198807161234: the user mask keeps 6 and 4 characters around 6 stars, and
    // the relation mask keeps 6 and 6 around 4. The birthday is characters 7 to 14, and the odd
    // 17th character, 3, gives 男. For 15 characters the last one decides sex and 880716 becomes
    // 1988-07-16. A 17-character ID gets no masks or birthday and 未填 for sex; an empty or missing
    // ID gets 未填 everywhere.
    const IdentityCase cases[] = {
        {"110105198807161234", "110105******1234", "110105****161234", "男", "1988-07-16"},
        {"11010519880716122X", "110105******122X", "110105****16122X", "女", "1988-07-16"}, // 17th char 2
        {"11010519880716121X", "110105******121X", "110105****16121X", "男", "1988-07-16"}, // not from the X
        {"110105880716123", "110105******123", "110105****123", "男", "1988-07-16"},        // 15: last 3
        {"110105880716124", "110105******124", "110105****124", "女", "1988-07-16"},
        {"11010519880716123", nullptr, nullptr, "未填", nullptr}, // 17 characters
        {"", "未填", "未填", "未填", "未填"},
        {nullptr, "未填", "未填", "未填", "未填"},
    };
    for (const IdentityCase &c : cases) {
        UserInfo user;
        SingleRelation relation;
        if (c.idCard) {
            user.idCard = QString::fromLatin1(c.idCard);
            relation.idCard = user.idCard;
        }
        const auto check = [&](const QString &got, const char *expected, const char *what) {
            if (expected)
                EXPECT_EQ(got, QString::fromUtf8(expected)) << what << " of " << (c.idCard ? c.idCard : "(missing)");
            else
                EXPECT_TRUE(got.isEmpty()) << what << " of " << c.idCard;
        };
        check(user.idCardWithHide(), c.userMask, "user mask");
        check(relation.idCardWithHide(), c.relationMask, "relation mask");
        check(user.sex(), c.sex, "user sex");
        check(relation.getSex(), c.sex, "relation sex");
        check(user.getBirthday(), c.birthday, "birthday");
    }
}

TEST(AccountModelsTest, StoredSexWinsOverTheIdCard)
{
    // Worked: "1" gives 男 though the ID's 17th character, 2, would give 女. "01" still reads as 1,
    // "9" and "unknown" are shown as stored, and here only an empty stored value falls back to the
    // ID.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"1", "110105198807161224", "男"}, {"2", "110105198807161234", "女"}, {"01", "", "男"},
        {"9", "110105198807161234", "9"},  {"unknown", "", "unknown"},        {"", "110105198807161234", "男"}};
    for (const auto &[stored, id, expected] : cases) {
        UserInfo user;
        user.storedSex = QString::fromLatin1(stored);
        user.idCard = QString::fromLatin1(id);
        EXPECT_EQ(user.sex(), QString::fromUtf8(expected)) << stored;
    }
}

TEST(AccountModelsTest, PhoneMasksNeverRevealMoreThanForElevenDigits)
{
    // Worked: 11 digits keep 3 and 4 around 4 stars. For 10 and 8 digits, the first 3 are kept,
    // the next 4 are hidden and the rest are shown. 7 digits keep only the first, 3 or fewer show
    // only stars, and empty shows 未填.
    const std::pair<const char *, const char *> cases[] = {{"13812345678", "138****5678"},
                                                           {"1381234567", "138****567"},
                                                           {"13812345", "138****5"},
                                                           {"1381234", "1****"},
                                                           {"138", "****"},
                                                           {"1", "****"},
                                                           {"", "未填"}};
    for (const auto &[phone, expected] : cases) {
        UserInfo user;
        user.mobile = QString::fromLatin1(phone);
        SingleRelation relation;
        relation.phone = user.mobile;
        EXPECT_EQ(user.phoneWithHide(), QString::fromUtf8(expected)) << phone;
        EXPECT_EQ(relation.phoneWithHide(), QString::fromUtf8(expected)) << phone;
        // Bounds across every case: at most 7 characters are shown, and a non-empty phone gets at
        // least 4 stars.
        const QString shown = QString(user.phoneWithHide()).remove(u'*');
        EXPECT_LE(shown.size(), 7);
        if (*phone) {
            EXPECT_GE(user.phoneWithHide().count(u'*'), 4);
        }
    }
    EXPECT_EQ(UserInfo().phoneWithHide(), QStringLiteral("未填"));
}

TEST(AccountModelsTest, DefaultCardSummaries)
{
    AccountsModels::registerAll();
    // The CardList summary has placeholders for no card and for no flagged card, and reports the
    // type code plus cardTypeName. The UserInfo summary uses its own placeholders and puts the
    // type name under cardType. A flag of "01" counts as set, and the first flagged card wins over
    // C3.
    struct Case
    {
        const char *name;
        const char *cards;
        QJsonObject list; // CardList summary
        QJsonObject user; // UserInfo summary
    } cases[] = {
        {"no cards",
         "[]",
         {{"cardNumber", "请选择诊疗卡"}, {"cardType", "诊疗卡"}, {"hosName", "未选择"}},
         {{"cardNumber", "未添加"}, {"cardType", ""}, {"hosName", "未选择"}}},
        {"none flagged",
         R"([{"cardNumber":"A1","cardType":"1","defaultFlag":"0"}])",
         {{"cardNumber", "未设置默认卡"}, {"cardType", ""}, {"hosName", "未选择"}, {"cardTypeName", ""}},
         {{"cardNumber", "未添加"}, {"cardType", ""}, {"hosName", "未选择"}}},
        {"first flagged wins, leading zero counts",
         R"([{"cardNumber":"A1","defaultFlag":"0"},
             {"cardNumber":"B2","cardType":"2","cardTypeName":"医保卡","hosName":"一院","defaultFlag":"01"},
             {"cardNumber":"C3","defaultFlag":"1"}])",
         {{"cardNumber", "B2"}, {"cardType", "2"}, {"hosName", "一院"}, {"cardTypeName", "医保卡"}},
         {{"cardNumber", "B2"}, {"cardType", "医保卡"}, {"hosName", "一院"}}},
        {"flagged card without names",
         R"([{"defaultFlag":"1"}])",
         {{"cardNumber", ""}, {"cardType", ""}, {"hosName", ""}, {"cardTypeName", ""}},
         {{"cardNumber", ""}, {"cardType", ""}, {"hosName", ""}}},
    };
    for (const Case &c : cases) {
        const QJsonArray cards = QJsonDocument::fromJson(c.cards).array();
        const QVariant list = ModelRegistry::instance().create("CardList", QJsonObject{{"cardList", cards}});
        ASSERT_TRUE(list.canConvert<CardList>()) << c.name;
        EXPECT_EQ(list.value<CardList>().callDefaultCard(), c.list) << c.name;
        EXPECT_EQ(UserInfo::fromJson(QJsonObject{{"cardList", cards}}).callDefaultCard(), c.user) << c.name;
    }
}

TEST(AccountModelsTest, PlaceholderFirstCardEmptiesTheListForGood)
{
    AccountsModels::registerAll();
    CardList list =
        ModelRegistry::instance()
            .create("CardList", json(R"({"cardList":[{"cardType":"1"},{"cardNumber":"B","defaultFlag":"1"}]})"))
            .value<CardList>();
    // The summary walks the stored cards until the list has been read.
    EXPECT_EQ(list.callDefaultCard().value("cardNumber").toString(), QStringLiteral("B"));
    // With a first card that has no number, reading the list leaves it empty, and from then on the
    // summary shows the no-card placeholder.
    EXPECT_TRUE(list.cardList().isEmpty());
    EXPECT_EQ(list.callDefaultCard().value("cardNumber").toString(), QStringLiteral("请选择诊疗卡"));
}

TEST(AccountModelsTest, DecodesEveryFieldAndWritesTheCardBack)
{
    AccountsModels::registerAll();
    // mobile is a JSON number here and still decodes to its digit text.
    const UserInfo user = UserInfo::fromJson(json(R"({"name":"张三","idCard":"110105198807161234","mobile":13812345678,
        "age":"38","sex":"1","picture":"https://x/p.jpg","userAuthFlag":"1",
        "cardList":[{"psnId":"9","cardType":"1","cardNumber":"A1","hosId":"12","defaultFlag":"1","id":"77","appImei":"abc"}],
        "relationList":[{"name":"李四","patienId":"5","phone":"13900001111"}]})"));
    EXPECT_EQ(user.name, QStringLiteral("张三"));
    EXPECT_EQ(user.mobile, QStringLiteral("13812345678"));
    ASSERT_EQ(user.cardList.size(), 1);
    EXPECT_EQ(user.cardList[0].id, QStringLiteral("77"));
    ASSERT_EQ(user.relationList.size(), 1);
    EXPECT_EQ(user.relationList[0].patienId, QStringLiteral("5"));

    // The dictionary form always holds the two names, as empty text when missing.
    const QJsonObject card = JsonModelMapper::toJson(user.cardList[0]);
    EXPECT_EQ(card.value("cardTypeName"), QJsonValue(""));
    EXPECT_EQ(card.value("hosName"), QJsonValue(""));
    EXPECT_EQ(card.value("cardNumber"), QJsonValue("A1"));
    // Also checks that hosName is present as text, not as null.
    EXPECT_FALSE(card.contains("hosName") && card.value("hosName").isNull());

    const QVariant relations = ModelRegistry::instance().create(
        "RelationList", json(R"({"relevantPatienList":[{"name":"a","idCard":"110105880716123"}]})"));
    ASSERT_TRUE(relations.canConvert<RelationList>());
    // The 15-character ID keeps 6 and 3 characters around 4 stars.
    EXPECT_EQ(relations.value<RelationList>().relevantPatienList.at(0).idCardWithHide(),
              QStringLiteral("110105****123"));
}

TEST(AccountModelsTest, ShouldFillInfo)
{
    UserInfo user;
    EXPECT_TRUE(user.isShouldFillInfo());
    user.name = QStringLiteral("张三");
    // With a name set, a 14-character ID still needs filling; the 15-character one below does not.
    user.idCard = QStringLiteral("11010519880716");
    EXPECT_TRUE(user.isShouldFillInfo());
    user.idCard = QStringLiteral("110105880716123");
    EXPECT_FALSE(user.isShouldFillInfo());
}
