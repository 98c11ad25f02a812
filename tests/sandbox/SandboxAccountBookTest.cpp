#include "sandbox-service/SandboxAccountBook.h"

#include <gtest/gtest.h>

namespace {

QJsonObject accountBookCard(const char *id, const char *flag)
{
    return QJsonObject{{"id", id}, {"cardNumber", QStringLiteral("N%1").arg(id)}, {"defaultFlag", flag}};
}

QJsonObject accountBookAnswer(const QJsonArray &cards)
{
    return QJsonObject{{"code", 0}, {"data", QJsonObject{{"cardList", cards}}}};
}

QStringList accountBookShown(const QJsonObject &answer)
{
    QStringList out;
    for (const QJsonValue &card : answer.value("data").toObject().value("cardList").toArray())
        out << card.toObject().value("id").toString() + (card.toObject().value("defaultFlag").toString() == "1" ? "*" : "");
    return out;
}

} // namespace

TEST(SandboxAccountBookTest, TheDemoUsersCardChangesShowInTheirCardListsOnly)
{
    SandboxAccountBook book;
    const QJsonObject fixture = accountBookAnswer({accountBookCard("5001", "1"), accountBookCard("5002", "0")});
    const QJsonObject mine{{"psnId", "880001"}};
    EXPECT_EQ(book.apply("100207", mine, fixture), fixture) << "nothing changed yet";

    const QJsonArray types{QJsonObject{
        {"hosName", "一院"},
        {"cardList", QJsonArray{QJsonObject{{"cardType", "2"}, {"cardTypeName", "医保卡"}, {"hosName", "一院"}, {"hosId", "1001"}}}}}};
    book.record("100206", {{"psnId", "880001"}, {"cardType", "2"}, {"cardNumber", "A1"}, {"hosId", "1001"}}, types);
    book.record("10020601", {{"psnId", "880001"}, {"id", "5002"}});
    book.record("100208", {{"psnId", "880001"}, {"id", "5001"}});
    const QJsonObject list = book.apply("100207", mine, fixture);
    EXPECT_EQ(accountBookShown(list), (QStringList{"5002*", "9001"}));
    const QJsonObject added = list.value("data").toObject().value("cardList").toArray().last().toObject();
    EXPECT_EQ(added.value("cardTypeName").toString(), QStringLiteral("医保卡"));
    EXPECT_EQ(added.value("hosName").toString(), QStringLiteral("一院"));
    EXPECT_EQ(added.value("cardNumber").toString(), QStringLiteral("A1"));

    // The user's own record carries the same cards; other people and codes are untouched.
    EXPECT_EQ(accountBookShown(book.apply("100203", mine, fixture)), (QStringList{"5002*", "9001"}));
    EXPECT_EQ(book.apply("100207", {{"psnId", "880002"}}, fixture), fixture);
    EXPECT_EQ(book.apply("100216", mine, fixture), fixture);
}

TEST(SandboxAccountBookTest, AChangedNameIsTheUsersNameFromThenOn)
{
    SandboxAccountBook book;
    const QJsonObject user{{"code", 0}, {"data", QJsonObject{{"name", "张三"}, {"idCard", "110101199003071234"}}}};
    book.record("100204", {{"psnId", "880001"}, {"name", "李 四"}});
    EXPECT_EQ(book.apply("100203", {{"psnId", "880001"}}, user).value("data").toObject().value("name").toString(),
              QStringLiteral("李 四"));
    EXPECT_EQ(book.apply("100203", {{"psnId", "880002"}}, user), user);
}
