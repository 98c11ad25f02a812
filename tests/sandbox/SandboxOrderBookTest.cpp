/*
 * Checks SandboxOrderBook. record() remembers what the demo did, and apply(funcode, args, answer,
 * paid) lays that over fixture answers; paid tells whether an order id was paid on the pay page.
 * Together, recorded cancellations, refunds, bookings, checkups and evaluations and the paid
 * predicate decide the status, fee, dates, flags and codes that detail and list answers show.
 * Bookings and checkups made in the session answer under their own ids and head the lists of the
 * person or card they were made for. Refused answers pass through untouched.
 */
#include "sandbox-service/SandboxOrderBook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Wraps an order, a list or a charge as the data of a code-0 answer.
QJsonObject orderAnswer(const QJsonObject &order)
{
    return {{"code", 0}, {"data", order}};
}

// The orderStatus text of an answer's data, or an empty string when it has none.
QString statusOf(const QJsonObject &answer)
{
    return answer.value("data").toObject().value("orderStatus").toString();
}

TEST(SandboxOrderBookTest, OrdersShowWhatTheDemoDidToThem)
{
    SandboxOrderBook book;
    // Only the order id PAID counts as paid on the page.
    const auto paid = [](const QString &orderId) { return orderId == QStringLiteral("PAID"); };
    struct Case
    {
        const char *orderId;
        const char *fixtureStatus;
        const char *shown;
    };
    // A cancellation (100712) and a refund (100728) are remembered by order id. A 100903 record is
    // a lookup and changes nothing, as the LOOKED case shows.
    book.record("100712", {{"orderId", "CANCELLED"}});
    book.record("100728", {{"orderId", "REFUNDED"}});
    book.record("100903", {{"orderId", "LOOKED"}});
    // Paid on the page, fixture status 10 or 60 reads 0, but 70 stays 70. Cancelled reads 21 and
    // refunded reads 40. An unpaid order with nothing recorded keeps its fixture status.
    const Case cases[] = {
        {"PAID", "10", "0"},     {"PAID", "60", "0"},   {"PAID", "70", "70"},   {"CANCELLED", "0", "21"},
        {"REFUNDED", "0", "40"}, {"OTHER", "10", "10"}, {"LOOKED", "10", "10"},
    };
    for (const Case &c : cases) {
        const QJsonObject order{{"orderId", c.orderId}, {"orderStatus", c.fixtureStatus}};
        // The same rule is checked twice: on a 100903 detail, and on the order inside a 100901
        // list.
        EXPECT_EQ(statusOf(book.apply("100903", {{"orderId", c.orderId}}, orderAnswer(order), paid)),
                  QString::fromLatin1(c.shown))
            << c.orderId << "/" << c.fixtureStatus;
        const QJsonObject list = book.apply("100901", {}, orderAnswer({{"list", QJsonArray{order}}}), paid);
        EXPECT_EQ(
            list.value("data").toObject().value("list").toArray().first().toObject().value("orderStatus").toString(),
            QString::fromLatin1(c.shown));
    }
}

TEST(SandboxOrderBookTest, AnOrderAnswerWithoutAnIdAnswersForTheOneAsked)
{
    SandboxOrderBook book;
    // The fixture order has no orderId, so the answer takes the id asked. NEW1 counts as paid, so
    // its status 10 reads 0.
    const QJsonObject answer = book.apply("100903", {{"orderId", "NEW1"}}, orderAnswer({{"orderStatus", "10"}}),
                                          [](const QString &id) { return id == QStringLiteral("NEW1"); });
    EXPECT_EQ(answer.value("data").toObject().value("orderId").toString(), QStringLiteral("NEW1"));
    EXPECT_EQ(statusOf(answer), QStringLiteral("0"));

    const QJsonObject refused{{"code", 1}, {"messageOut", "no"}};
    // A refused answer comes back as it is, with no paid predicate given at all.
    EXPECT_EQ(book.apply("100903", {{"orderId", "NEW1"}}, refused, {}), refused);
}

TEST(SandboxOrderBookTest, ChargesPaidOnThePageReadPaidAndLeaveTheUnpaidList)
{
    SandboxOrderBook book;
    // Only charge S1 is paid on the page.
    const auto paid = [](const QString &id) { return id == QStringLiteral("S1"); };
    struct Case
    {
        const char *platOrderId;
        const char *fixtureState;
        const char *shown;
    };
    // For 102102, a paid charge reads payState 0 from fixture states 1 or 3, but keeps 2. Unpaid
    // S2 keeps its 1.
    for (const Case &c : {Case{"S1", "1", "0"}, Case{"S1", "3", "0"}, Case{"S1", "2", "2"}, Case{"S2", "1", "1"}}) {
        const QJsonObject answer =
            book.apply("102102", {{"platOrderId", c.platOrderId}}, orderAnswer({{"payState", c.fixtureState}}), paid);
        EXPECT_EQ(answer.value("data").toObject().value("payState").toString(), QString::fromLatin1(c.shown))
            << c.platOrderId << "/" << c.fixtureState;
    }
    // Two groups of charges: the first holds only S1, the second holds S1 and S2.
    const QJsonObject list{
        {"result",
         QJsonObject{{"medicalCostList",
                      QJsonArray{QJsonObject{{"difDeptList", QJsonArray{QJsonObject{{"platOrderId", "S1"}}}}},
                                 QJsonObject{{"difDeptList", QJsonArray{QJsonObject{{"platOrderId", "S1"}},
                                                                        QJsonObject{{"platOrderId", "S2"}}}}}}}}}};
    const auto groupsOf = [](const QJsonObject &answer) {
        return answer.value("data").toObject().value("result").toObject().value("medicalCostList").toArray();
    };
    // Asked for unpaid charges (payState 1), paid S1 leaves both groups. The first group, now
    // empty, is dropped, leaving one group with S2 alone.
    const QJsonArray unpaid = groupsOf(book.apply("102101", {{"payState", "1"}}, orderAnswer(list), paid));
    ASSERT_EQ(unpaid.size(), 1);
    EXPECT_EQ(unpaid.first().toObject().value("difDeptList").toArray(),
              (QJsonArray{QJsonObject{{"platOrderId", "S2"}}}));
    // Asked for paid charges (payState 0), the list keeps both its groups.
    EXPECT_EQ(groupsOf(book.apply("102101", {{"payState", "0"}}, orderAnswer(list), paid)).size(), 2);
}

} // namespace

namespace {

TEST(SandboxOrderBookTest, ABookingAnswersAsTheOrderItMade)
{
    SandboxOrderBook book;
    // A full booking. Its fee, resDate, startTime, endTime and cardNumber reappear on the order's
    // detail under the detail's own keys.
    const QJsonObject args{{"hosId", "1001"},         {"hosName", "市一医院"}, {"deptName", "心血管内科"},
                           {"docName", "王建国"},     {"resDate", "20261214"}, {"ampm", "1"},
                           {"startTime", "08:00"},    {"endTime", "08:15"},    {"fee", "15.50"},
                           {"resType", "1"},          {"psnId", "880001"},     {"cardNumber", "000123456789"},
                           {"appointmentNumber", "1"}};
    // 2026-12-12 10:00:00 in Shanghai.
    book.record("100710", args, orderAnswer({{"orderId", "GH20261212100000"}}), 1797040800000);
    // No order counts as paid, so no status is turned to 0.
    const auto nobodyPaid = [](const QString &) { return false; };
    // The booking's fee 15.50 wins over the fixture's 1.00. resDate answers as appointmentDate,
    // and startTime and endTime joined by a dash as appointmentTime. The recorded milliseconds
    // answer as createTime, written with slashes and seconds, and cardNumber answers as
    // medicalCard.
    const QJsonObject order = book.apply("100903", {{"orderId", "GH20261212100000"}},
                                         orderAnswer({{"orderStatus", "10"}, {"fee", "1.00"}}), nobodyPaid)
                                  .value("data")
                                  .toObject();
    EXPECT_EQ(order.value("fee").toString(), QStringLiteral("15.50"));
    EXPECT_EQ(order.value("appointmentDate").toString(), QStringLiteral("20261214"));
    EXPECT_EQ(order.value("appointmentTime").toString(), QStringLiteral("08:00-08:15"));
    EXPECT_EQ(order.value("createTime").toString(), QStringLiteral("2026/12/12 10:00:00"));
    EXPECT_EQ(order.value("medicalCard").toString(), QStringLiteral("000123456789"));

    // Lists one fixture order F1 under funcode with listArgs, and returns the order ids in the
    // order shown.
    const auto listed = [&](const QString &funcode, const QJsonObject &listArgs) {
        QStringList ids;
        const QJsonObject answer = book.apply(
            funcode, listArgs, orderAnswer({{"list", QJsonArray{QJsonObject{{"orderId", "F1"}}}}}), nobodyPaid);
        for (const QJsonValue &entry : answer.value("data").toObject().value("list").toArray())
            ids << entry.toObject().value("orderId").toString();
        return ids;
    };
    // The demo user's 100901 list puts the session's booking ahead of the fixture's F1.
    EXPECT_EQ(listed("100901", {{"psnId", "880001"}}), (QStringList{"GH20261212100000", "F1"}));
    // A 100902 list for hospital 1002 leaves out the booking made at 1001.
    EXPECT_EQ(listed("100902", {{"psnId", "880001"}, {"hosId", "1002"}}), QStringList{"F1"});
    // Another person sees only the fixture's order.
    EXPECT_EQ(listed("100901", {{"psnId", "880002"}}), QStringList{"F1"});

    // The card chosen for the booking is named with its own type.
    QJsonObject withInsuranceCard = args;
    // A second booking with another card and a card type name.
    withInsuranceCard.insert("cardNumber", "330100198800001");
    withInsuranceCard.insert("cardTypeName", "医保卡");
    // Each booking keeps its own card, and its cardTypeName answers as medicalCardType.
    book.record("100710", withInsuranceCard, orderAnswer({{"orderId", "GH2"}}), 1797040800000);
    const QJsonObject second =
        book.apply("100903", {{"orderId", "GH2"}}, orderAnswer({}), nobodyPaid).value("data").toObject();
    EXPECT_EQ(second.value("medicalCard").toString(), QStringLiteral("330100198800001"));
    EXPECT_EQ(second.value("medicalCardType").toString(), QStringLiteral("医保卡"));
}

// A booking whose values come as JSON numbers keeps them as the texts they
// are: every digit of an ID number, a fee in its shortest form.
TEST(SandboxOrderBookTest, ABookingSentWithNumbersKeepsTheirText)
{
    SandboxOrderBook book;
    // Values sent as JSON numbers are answered as text. 15.1 reads "15.1" in its shortest form,
    // the qint64 keeps all eighteen digits, and 1001 reads "1001".
    book.record("100710", {{"psnId", 880001}, {"hosId", 1001}, {"fee", 15.1}, {"idCard", qint64(110101199003074519)}},
                orderAnswer({{"orderId", "GH3"}}), 1797040800000);
    const QJsonObject order = book.apply("100903", {{"orderId", "GH3"}}, orderAnswer({}), {}).value("data").toObject();
    EXPECT_EQ(order.value("fee").toString(), QStringLiteral("15.1"));
    EXPECT_EQ(order.value("idCard").toString(), QStringLiteral("110101199003074519"));
    EXPECT_EQ(order.value("hosId").toString(), QStringLiteral("1001"));
}

} // namespace

namespace {

// A checkup order is the one submitted: its package, name and date, under an
// id of its own, listed for the ID card it was made for.
TEST(SandboxOrderBookTest, ACheckupOrderCarriesWhatWasSubmitted)
{
    SandboxOrderBook book;
    const auto nobodyPaid = [](const QString &) { return false; };
    // Submitted with a dashed resDate, a price and a phone. The detail answers these as resDate
    // without dashes, as allprice, and as phone.
    const QJsonObject submitted{{"psnId", "890001"},
                                {"patName", "王五"},
                                {"cardId", "110101200001011238"},
                                {"packageCode", "P002"},
                                {"packageName", "健康体检A套餐"},
                                {"price", "148"},
                                {"resDate", "2026-12-16"},
                                {"sex", "1"},
                                {"phone", "13700137000"}};
    // The fixture carries a checkup id of its own, which the recorded checkup must not answer
    // with.
    const QJsonObject fixed = orderAnswer({{"platCheckupId", "TJ202612120101"}});
    // 2026-12-12 10:00:00 in Shanghai.
    book.record("102404", submitted, fixed, 1797040800000);
    // Replaying the submitted request answers with the id the book gave the checkup at record, not
    // the fixture's.
    const QString id =
        book.apply("102404", submitted, fixed, nobodyPaid).value("data").toObject().value("platCheckupId").toString();
    EXPECT_EQ(id, QStringLiteral("TJ202612129001"));

    // Asked under that id, the detail answers the submitted order. The fixture's status 60 and its
    // id give way, and the status reads 10 while unpaid.
    const QJsonObject detail =
        book.apply("102408", {{"platCheckupId", id}},
                   orderAnswer({{"orderStatus", "60"}, {"platCheckupId", "TJ202612120001"}}), nobodyPaid)
            .value("data")
            .toObject();
    const QJsonObject order = detail.value("order").toObject();
    EXPECT_EQ(order.value("platCheckupId").toString(), id);
    EXPECT_EQ(order.value("patName").toString(), QStringLiteral("王五"));
    EXPECT_EQ(order.value("packageName").toString(), QStringLiteral("健康体检A套餐"));
    EXPECT_EQ(order.value("resDate").toString(), QStringLiteral("20261216"));
    EXPECT_EQ(order.value("allprice").toString(), QStringLiteral("148"));
    EXPECT_EQ(order.value("phone").toString(), QStringLiteral("13700137000"));
    EXPECT_EQ(detail.value("orderStatus").toString(), QStringLiteral("10"));
    // Once the checkup's own id counts as paid, its status reads 0.
    EXPECT_EQ(statusOf(book.apply("102408", {{"platCheckupId", id}}, orderAnswer({}),
                                  [&id](const QString &paid) { return paid == id; })),
              QStringLiteral("0"));

    // Lists one fixture checkup F1 for the given card, and returns the checkup ids in order.
    const auto listed = [&](const char *cardId) {
        QStringList ids;
        const QJsonObject list =
            book.apply("102407", {{"cardId", cardId}},
                       orderAnswer({{"orderList", QJsonArray{QJsonObject{{"platCheckupId", "F1"}}}}}), nobodyPaid);
        for (const QJsonValue &entry : list.value("data").toObject().value("orderList").toArray())
            ids << entry.toObject().value("platCheckupId").toString();
        return ids;
    };
    // The card the checkup was made for lists it ahead of F1; another card sees F1 alone.
    EXPECT_EQ(listed("110101200001011238"), (QStringList{id, "F1"}));
    EXPECT_EQ(listed("110101199003071234"), QStringList{"F1"});
}

} // namespace

namespace {

// The orderIds of data.list, in the order shown.
QStringList orderIds(const QJsonObject &answer)
{
    QStringList ids;
    for (const QJsonValue &entry : answer.value("data").toObject().value("list").toArray())
        ids << entry.toObject().value("orderId").toString();
    return ids;
}

// The list of one hospital holds its records, the session's bookings among
// them; asked without a hospital, as the region's shortcut asks, it holds all.
TEST(SandboxOrderBookTest, TheListOfOneHospitalHoldsItsRecordsAndWithoutOneAllOfThem)
{
    SandboxOrderBook book;
    const auto nobodyPaid = [](const QString &) { return false; };
    // Bookings at 1001 and then 1002 for 880001; the lists below put the later one first.
    for (const char *hosId : {"1001", "1002"})
        book.record("100710", {{"psnId", "880001"}, {"hosId", hosId}},
                    orderAnswer({{"orderId", QStringLiteral("GH-%1").arg(QLatin1String(hosId))}}), 1797040800000);
    // F1 and F2 name hospitals 1001 and 1002; F3 names none.
    const QJsonObject fixture = orderAnswer(
        {{"list", QJsonArray{QJsonObject{{"orderId", "F1"}, {"hosId", "1001"}},
                             QJsonObject{{"orderId", "F2"}, {"hosId", "1002"}}, QJsonObject{{"orderId", "F3"}}}}});
    struct Case
    {
        const char *funcode;
        QJsonObject args;
        QStringList listed;
    };
    // 100902 without a hosId, or with an empty one, lists every booking and fixture row. With a
    // hosId, it keeps that hospital's bookings and rows plus F3, which names no hospital. 100901
    // ignores hosId, and 880002 sees the fixture rows only.
    const Case cases[] = {
        {"100902", {{"psnId", "880001"}}, {"GH-1002", "GH-1001", "F1", "F2", "F3"}},
        {"100902", {{"psnId", "880001"}, {"hosId", ""}}, {"GH-1002", "GH-1001", "F1", "F2", "F3"}},
        {"100902", {{"psnId", "880001"}, {"hosId", "1001"}}, {"GH-1001", "F1", "F3"}},
        {"100902", {{"psnId", "880001"}, {"hosId", "1002"}}, {"GH-1002", "F2", "F3"}},
        {"100901", {{"psnId", "880001"}, {"hosId", "1001"}}, {"GH-1002", "GH-1001", "F1", "F2", "F3"}},
        {"100902", {{"psnId", "880002"}}, {"F1", "F2", "F3"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(orderIds(book.apply(c.funcode, c.args, fixture, nobodyPaid)), c.listed)
            << c.funcode << " " << QJsonDocument(c.args).toJson(QJsonDocument::Compact).toStdString();
}

// An evaluated visit reads evaluated in every order answer of the person who
// evaluated it, and its evaluation answers with what was sent.
TEST(SandboxOrderBookTest, AnEvaluatedVisitReadsEvaluatedAndAnswersWithItsEvaluation)
{
    SandboxOrderBook book;
    const auto nobodyPaid = [](const QString &) { return false; };
    const QJsonArray reasons{QJsonObject{{"rateUnsatisfy", "6"}}, QJsonObject{{"rateUnsatisfy", "8"}}};
    // An evaluation of visit GH1 with an empty rateVisit, two reasons, a suggestion and a doctor
    // named as unsatisfying.
    book.record("101801", {{"psnId", "880001"},
                           {"hosId", "1001"},
                           {"numId", "GH1"},
                           {"rateVisit", ""},
                           {"rateInfoList", reasons},
                           {"otherSuggestions", "候诊太久"},
                           {"satisfyDoc", ""},
                           {"unsatisfyDoc", "王医生"}});
    // A hospital that numbers visits with its own order id.
    book.record("101801", {{"psnId", "880001"}, {"numId", "H3"}, {"rateVisit", "1"}, {"rateInfoList", QJsonArray()}});

    // GH1 and GH2 carry the flag 0. GH3 carries none, but its hosOrderId H3 matches the second
    // evaluation's numId.
    const QJsonObject fixture =
        orderAnswer({{"list", QJsonArray{QJsonObject{{"orderId", "GH1"}, {"ifAlreadyEvaluate", "0"}},
                                         QJsonObject{{"orderId", "GH2"}, {"ifAlreadyEvaluate", "0"}},
                                         QJsonObject{{"orderId", "GH3"}, {"hosOrderId", "H3"}}}}});
    const auto flags = [&](const char *funcode, const QJsonObject &args) {
        QStringList shown;
        for (const QJsonValue &entry :
             book.apply(funcode, args, fixture, nobodyPaid).value("data").toObject().value("list").toArray())
            shown << entry.toObject().value("ifAlreadyEvaluate").toString();
        return shown;
    };
    // For the person who evaluated, GH1 and GH3 read 1 in both lists while GH2 stays 0. For 880002
    // the fixture's flags stand, and GH3, having none, reads empty.
    EXPECT_EQ(flags("100901", {{"psnId", "880001"}}), (QStringList{"1", "0", "1"}));
    EXPECT_EQ(flags("100902", {{"psnId", "880001"}, {"hosId", "1001"}}), (QStringList{"1", "0", "1"}));
    EXPECT_EQ(flags("100901", {{"psnId", "880002"}}), (QStringList{"0", "0", ""})) << "another person's visits";
    // The detail of an evaluated order reads 1 as well.
    EXPECT_EQ(book.apply("100903", {{"orderId", "GH1"}, {"psnId", "880001"}},
                         orderAnswer({{"orderId", "GH1"}, {"ifAlreadyEvaluate", "0"}}), nobodyPaid)
                  .value("data")
                  .toObject()
                  .value("ifAlreadyEvaluate")
                  .toString(),
              QStringLiteral("1"));

    // The stored evaluation answers as sent, even against an empty fixture.
    const QJsonObject stored = book.apply("101802", {{"psnId", "880001"}, {"numId", "GH1"}, {"hosId", "1001"}},
                                          orderAnswer(QJsonObject()), nobodyPaid)
                                   .value("data")
                                   .toObject();
    EXPECT_EQ(stored.value("rateVisit").toString(), QString(""));
    // The empty rateVisit is kept as a string, not dropped or nulled.
    EXPECT_TRUE(stored.value("rateVisit").isString());
    EXPECT_EQ(stored.value("rateInfoList").toArray(), reasons);
    EXPECT_EQ(stored.value("otherSuggestions").toString(), QStringLiteral("候诊太久"));
    EXPECT_EQ(stored.value("unsatisfyDoc").toString(), QStringLiteral("王医生"));
    const QJsonObject fixed = orderAnswer({{"rateVisit", "2"}});
    // An unevaluated visit, or another person asking, gets the fixture's answer back unchanged.
    EXPECT_EQ(book.apply("101802", {{"psnId", "880001"}, {"numId", "GH2"}}, fixed, nobodyPaid), fixed);
    EXPECT_EQ(book.apply("101802", {{"psnId", "880002"}, {"numId", "GH1"}}, fixed, nobodyPaid), fixed);
}

} // namespace

namespace {

// A charge paid on the page has the code the hospital reads, as the charges
// the fixtures give as paid have; an unpaid one has none.
TEST(SandboxOrderBookTest, AChargePaidOnThePageCarriesItsCode)
{
    SandboxOrderBook book;
    // Only D1 counts as paid.
    const auto paid = [](const QString &id) { return id == QStringLiteral("D1"); };
    const auto codeOf = [&](const char *platOrderId, const QJsonObject &charge) {
        return book.apply("102102", {{"platOrderId", platOrderId}}, orderAnswer(charge), paid)
            .value("data")
            .toObject()
            .value("qrValue")
            .toString();
    };
    // A paid charge's qrValue is MZJF, the charge id and its totalCost joined by bars; a numeric
    // total 120 is written as 120. An unpaid or failed charge gets none, and a charge the fixture
    // already gives as paid keeps its own code.
    EXPECT_EQ(codeOf("D1", {{"payState", "1"}, {"totalCost", "86.40"}}), QStringLiteral("MZJF|D1|86.40"));
    EXPECT_EQ(codeOf("D1", {{"payState", "3"}, {"totalCost", 120}}), QStringLiteral("MZJF|D1|120"));
    EXPECT_EQ(codeOf("D2", {{"payState", "1"}, {"totalCost", "35.00"}}), QString()) << "not paid";
    EXPECT_EQ(codeOf("D1", {{"payState", "2"}, {"totalCost", "35.00"}}), QString()) << "a failed payment";
    EXPECT_EQ(codeOf("D1", {{"payState", "0"}, {"qrValue", "MZJF|D1|1.00"}}), QStringLiteral("MZJF|D1|1.00"));
}

} // namespace
