#include "sandbox-service/SandboxOrderBook.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QJsonObject orderAnswer(const QJsonObject &order)
{
    return {{"code", 0}, {"data", order}};
}

QString statusOf(const QJsonObject &answer)
{
    return answer.value("data").toObject().value("orderStatus").toString();
}

TEST(SandboxOrderBookTest, OrdersShowWhatTheDemoDidToThem)
{
    SandboxOrderBook book;
    const auto paid = [](const QString &orderId) { return orderId == QStringLiteral("PAID"); };
    struct Case
    {
        const char *orderId;
        const char *fixtureStatus;
        const char *shown;
    };
    book.record("100712", {{"orderId", "CANCELLED"}});
    book.record("100728", {{"orderId", "REFUNDED"}});
    book.record("100903", {{"orderId", "LOOKED"}});
    const Case cases[] = {
        {"PAID", "10", "0"},        {"PAID", "60", "0"},      {"PAID", "70", "70"},
        {"CANCELLED", "0", "21"},   {"REFUNDED", "0", "40"},  {"OTHER", "10", "10"},
        {"LOOKED", "10", "10"},
    };
    for (const Case &c : cases) {
        const QJsonObject order{{"orderId", c.orderId}, {"orderStatus", c.fixtureStatus}};
        EXPECT_EQ(statusOf(book.apply("100903", {{"orderId", c.orderId}}, orderAnswer(order), paid)),
                  QString::fromLatin1(c.shown))
            << c.orderId << "/" << c.fixtureStatus;
        const QJsonObject list = book.apply("100901", {}, orderAnswer({{"list", QJsonArray{order}}}), paid);
        EXPECT_EQ(list.value("data").toObject().value("list").toArray().first().toObject().value("orderStatus").toString(),
                  QString::fromLatin1(c.shown));
    }
}

TEST(SandboxOrderBookTest, AnOrderAnswerWithoutAnIdAnswersForTheOneAsked)
{
    SandboxOrderBook book;
    const QJsonObject answer = book.apply("100903", {{"orderId", "NEW1"}}, orderAnswer({{"orderStatus", "10"}}),
                                          [](const QString &id) { return id == QStringLiteral("NEW1"); });
    EXPECT_EQ(answer.value("data").toObject().value("orderId").toString(), QStringLiteral("NEW1"));
    EXPECT_EQ(statusOf(answer), QStringLiteral("0"));

    const QJsonObject refused{{"code", 1}, {"messageOut", "no"}};
    EXPECT_EQ(book.apply("100903", {{"orderId", "NEW1"}}, refused, {}), refused);
}

} // namespace
