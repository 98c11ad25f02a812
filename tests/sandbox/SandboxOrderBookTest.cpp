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

TEST(SandboxOrderBookTest, ChargesPaidOnThePageReadPaidAndLeaveTheUnpaidList)
{
    SandboxOrderBook book;
    const auto paid = [](const QString &id) { return id == QStringLiteral("S1"); };
    struct Case
    {
        const char *platOrderId;
        const char *fixtureState;
        const char *shown;
    };
    for (const Case &c : {Case{"S1", "1", "0"}, Case{"S1", "3", "0"}, Case{"S1", "2", "2"}, Case{"S2", "1", "1"}}) {
        const QJsonObject answer =
            book.apply("102102", {{"platOrderId", c.platOrderId}}, orderAnswer({{"payState", c.fixtureState}}), paid);
        EXPECT_EQ(answer.value("data").toObject().value("payState").toString(), QString::fromLatin1(c.shown))
            << c.platOrderId << "/" << c.fixtureState;
    }
    const QJsonObject list{{"result", QJsonObject{{"medicalCostList",
        QJsonArray{QJsonObject{{"difDeptList", QJsonArray{QJsonObject{{"platOrderId", "S1"}}}}},
                   QJsonObject{{"difDeptList", QJsonArray{QJsonObject{{"platOrderId", "S1"}}, QJsonObject{{"platOrderId", "S2"}}}}}}}}}};
    const auto groupsOf = [](const QJsonObject &answer) {
        return answer.value("data").toObject().value("result").toObject().value("medicalCostList").toArray();
    };
    const QJsonArray unpaid = groupsOf(book.apply("102101", {{"payState", "1"}}, orderAnswer(list), paid));
    ASSERT_EQ(unpaid.size(), 1);
    EXPECT_EQ(unpaid.first().toObject().value("difDeptList").toArray(), (QJsonArray{QJsonObject{{"platOrderId", "S2"}}}));
    EXPECT_EQ(groupsOf(book.apply("102101", {{"payState", "0"}}, orderAnswer(list), paid)).size(), 2);
}

} // namespace

namespace {

TEST(SandboxOrderBookTest, ABookingAnswersAsTheOrderItMade)
{
    SandboxOrderBook book;
    const QJsonObject args{{"hosId", "1001"}, {"hosName", "市一医院"}, {"deptName", "心血管内科"}, {"docName", "王建国"},
                           {"resDate", "20261214"}, {"ampm", "1"}, {"startTime", "08:00"}, {"endTime", "08:15"},
                           {"fee", "15.50"}, {"resType", "1"}, {"psnId", "880001"}, {"cardNumber", "000123456789"},
                           {"appointmentNumber", "1"}};
    // 2026-12-12 10:00:00 in Shanghai.
    book.record("100710", args, orderAnswer({{"orderId", "GH20261212100000"}}), 1797040800000);
    const auto nobodyPaid = [](const QString &) { return false; };
    const QJsonObject order =
        book.apply("100903", {{"orderId", "GH20261212100000"}}, orderAnswer({{"orderStatus", "10"}, {"fee", "1.00"}}),
                   nobodyPaid)
            .value("data")
            .toObject();
    EXPECT_EQ(order.value("fee").toString(), QStringLiteral("15.50"));
    EXPECT_EQ(order.value("appointmentDate").toString(), QStringLiteral("20261214"));
    EXPECT_EQ(order.value("appointmentTime").toString(), QStringLiteral("08:00-08:15"));
    EXPECT_EQ(order.value("createTime").toString(), QStringLiteral("2026/12/12 10:00:00"));
    EXPECT_EQ(order.value("medicalCard").toString(), QStringLiteral("000123456789"));

    const auto listed = [&](const QString &funcode, const QJsonObject &listArgs) {
        QStringList ids;
        const QJsonObject answer = book.apply(funcode, listArgs, orderAnswer({{"list", QJsonArray{QJsonObject{{"orderId", "F1"}}}}}),
                                              nobodyPaid);
        for (const QJsonValue &entry : answer.value("data").toObject().value("list").toArray())
            ids << entry.toObject().value("orderId").toString();
        return ids;
    };
    EXPECT_EQ(listed("100901", {{"psnId", "880001"}}), (QStringList{"GH20261212100000", "F1"}));
    EXPECT_EQ(listed("100902", {{"psnId", "880001"}, {"hosId", "1002"}}), QStringList{"F1"});
    EXPECT_EQ(listed("100901", {{"psnId", "880002"}}), QStringList{"F1"});
}

} // namespace
