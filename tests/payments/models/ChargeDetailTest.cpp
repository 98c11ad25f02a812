/*
 * Tests ChargeDetail::from, which reads a charge detail answer against the record that was asked
 * for. It covers every charge in the demo data, every row of the demo's lists, fields sent as
 * text, as numbers or as the wrong kind, and answers that must yield nothing. An answer yields
 * nothing when its state or total is missing or malformed, or its total differs from the row's.
 * Demo answers come from SandboxFixtureData and hand-written ones from ReaderAnswers::json.
 * Results compare as std::optional, so a refused answer is nullopt.
 */
#include "payments/models/ChargeDetail.h"
#include "payments/models/ChargeList.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceValue.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// A charge asked as its row hands it over: the answer names no charge, so its row's total tells it.
AskedRecord chargeOfTotal(const QString &total)
{
    // The record pairs order id S1 with the total its row showed, and from compares the answer's
    // total against it.
    return AskedRecord{QStringLiteral("S1"), {{QStringLiteral("totalCost"), total}}};
}

TEST(ChargeDetailTest, ReadsEveryChargeTheDemoSends)
{
    // Expected values go through ServiceValue::text, so text and number fields in the demo compare
    // alike.
    auto text = [](const QJsonObject &object, const char *key) { return ServiceValue::text(object.value(key)); };
    bool extendSeen = false;
    // Across these order ids at least one demo charge must carry an extend list, as checked at the
    // end.
    for (const char *platOrderId : {"S202612100001", "S202612100002", "S202612090003", "S202612020005", "S202612010004",
                                    "D202612110001", "D202612110002", "D202612110003", "D202612050004"}) {
        SCOPED_TRACE(platOrderId);
        const QJsonObject demo = SandboxFixtureData::data("102102", {{"platOrderId", platOrderId}}).toObject();
        const std::optional<ChargeDetail> charge =
            ChargeDetail::from(demo, AskedRecord{QString::fromLatin1(platOrderId),
                                                 {{QStringLiteral("totalCost"), text(demo, "totalCost")}}});
        ASSERT_TRUE(charge);
        EXPECT_EQ(QString::number(charge->payState), text(demo, "payState"));
        EXPECT_EQ(charge->totalCost, text(demo, "totalCost"));
        EXPECT_EQ(charge->patName, text(demo, "patName"));
        EXPECT_EQ(charge->cardNumber, text(demo, "cardNumber"));
        EXPECT_EQ(charge->cardTypeName, text(demo, "cardTypeName"));
        EXPECT_EQ(charge->createTime, text(demo, "createTime"));
        EXPECT_EQ(charge->transactNo, text(demo, "transactNo"));
        EXPECT_EQ(charge->invoiceNum, text(demo, "invoiceNum"));
        EXPECT_EQ(charge->age, text(demo, "age"));
        EXPECT_EQ(charge->qrValue, text(demo, "qrValue"));
        // extend is kept as the raw array.
        EXPECT_EQ(charge->extend, demo.value("extend").toArray());
        extendSeen |= !charge->extend.isEmpty();
        const QJsonArray items = demo.value("costList").toArray();
        ASSERT_EQ(charge->costList.size(), items.size());
        // Items keep their order and their four fields as text.
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QJsonObject item = items.at(i).toObject();
            EXPECT_EQ(charge->costList.at(i), (ChargeItem{text(item, "subCostTypeName"), text(item, "subCost"),
                                                          text(item, "units"), text(item, "amount")}));
        }
    }
    EXPECT_TRUE(extendSeen) << "a charge whose payment hands extend back";
}

// Every charge of the demo's lists opens as its row hands it over: the
// detail's total is the row's.
TEST(ChargeDetailTest, EveryRowOfTheDemosListsOpensItsCharge)
{
    // Argument sets for the demo's 102101 answers: both payStates with source 1, two pages of
    // payState 1, and payState 0.
    const QJsonObject lists[] = {{{"source", "1"}, {"payState", "1"}},
                                 {{"source", "1"}, {"payState", "0"}},
                                 {{"payState", "1"}, {"currentPage", "1"}},
                                 {{"payState", "1"}, {"currentPage", "2"}},
                                 {{"payState", "0"}}};
    int rows = 0;
    for (const QJsonObject &args : lists) {
        const std::optional<ChargeList> list = ChargeList::from(SandboxFixtureData::data("102101", args));
        ASSERT_TRUE(list);
        for (const ChargeGroup &group : list->medicalCostList) {
            for (const ChargeRow &row : group.difDeptList) {
                SCOPED_TRACE(row.platOrderId.toStdString());
                const QJsonValue demo =
                    SandboxFixtureData::data("102102", {{QStringLiteral("platOrderId"), row.platOrderId}});
                EXPECT_TRUE(ChargeDetail::from(
                    demo, AskedRecord{row.platOrderId, {{QStringLiteral("totalCost"), row.totalCost}}}));
                ++rows;
            }
        }
    }
    // More than five rows shows the loops ran over real rows rather than empty lists.
    EXPECT_GT(rows, 5);
}

TEST(ChargeDetailTest, ReadsTextsOrNumbersAndRefusesWhatIsNoCharge)
{
    // The expected results. full has every field; numbers has numeric fields read as text, long
    // digit runs kept whole; oddItems keeps only the object item; bare has just state and total.
    ChargeDetail full;
    full.payState = 1;
    full.totalCost = QStringLiteral("86.40");
    full.patName = QStringLiteral("张三");
    full.cardNumber = QStringLiteral("0012345678");
    full.cardTypeName = QStringLiteral("就诊卡");
    full.createTime = QStringLiteral("2026/12/11 10:05:00");
    full.costList = {
        {QStringLiteral("阿莫西林胶囊"), QStringLiteral("46.4"), QStringLiteral("盒"), QStringLiteral("2")}};
    full.transactNo = QStringLiteral("T1");
    full.invoiceNum = QStringLiteral("F1");
    full.age = QStringLiteral("36");
    full.qrValue = QStringLiteral("QR-D1");
    full.extend = QJsonArray{QJsonObject{{QStringLiteral("k"), 1}}};
    ChargeDetail numbers;
    numbers.payState = 0;
    numbers.totalCost = QStringLiteral("86.40");
    numbers.cardNumber = QStringLiteral("330100198800001234");
    numbers.transactNo = QStringLiteral("20261211000000001");
    numbers.invoiceNum = QStringLiteral("88000123456");
    numbers.age = QStringLiteral("36");
    // The item that gives only subCost and amount reads with an empty name and units.
    numbers.costList = {{QString(), QStringLiteral("46"), QString(), QStringLiteral("2")}};
    ChargeDetail oddItems;
    oddItems.payState = 1;
    oddItems.totalCost = QStringLiteral("86.40");
    oddItems.costList = {{QStringLiteral("药"), QString(), QString(), QString()}};
    ChargeDetail bare;
    bare.payState = 1;
    // bare's total is 86.40 even for the answer that sends "86.4", so the read total is expected
    // to be the asked record's text, not the answer's.
    bare.totalCost = QStringLiteral("86.40");
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<ChargeDetail> read;
    };
    // A list or a bare text is no object and gives nullopt; a field of the wrong kind reads as
    // absent and refuses nothing.
    const Case cases[] = {
        {"every field",
         R"({"payState":"1","totalCost":"86.40","patName":"张三","cardNumber":"0012345678","cardTypeName":"就诊卡",
             "createTime":"2026/12/11 10:05:00","transactNo":"T1","invoiceNum":"F1","age":"36","qrValue":"QR-D1",
             "costList":[{"subCostTypeName":"阿莫西林胶囊","subCost":"46.4","units":"盒","amount":"2"}],
             "extend":[{"k":1}]})",
         full},
        {"no field but the state and the total", R"({"payState":" 1 ","totalCost":"86.4"})", bare},
        {"numbers for texts, long ones whole",
         R"({"payState":0,"totalCost":86.4,"cardNumber":330100198800001234,"transactNo":20261211000000001,
             "invoiceNum":88000123456,"age":36,"costList":[{"subCost":46,"amount":2}]})",
         numbers},
        {"kinds that are no text or list",
         R"({"payState":"1","totalCost":"86.40","patName":{"a":1},"costList":{"subCost":"1"},"extend":"x","qrValue":[1]})",
         bare},
        {"items that are no object are left out",
         R"({"payState":"1","totalCost":"86.40","costList":[7,{"subCostTypeName":"药"},"药"]})", oddItems},
        {"a list", R"([{"payState":"1"}])", std::nullopt},
        {"a text", R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is asked with a row total of 86.40.
        EXPECT_EQ(ChargeDetail::from(ReaderAnswers::json(c.answer), chargeOfTotal(QStringLiteral("86.40"))), c.read);
    }
}

// A charge is its payment state and its total: an answer without them (missing,
// empty or garbled) says nothing of the charge asked, nor does one of another
// total than its row's, and neither its detail nor the pay desk acts on it.
TEST(ChargeDetailTest, AnAnswerWithoutTheChargeIsNone)
{
    struct Case
    {
        const char *name;
        const char *answer;
        bool read;
    };
    // Totals compare by amount: a row total of 86.4 matches "86.40", 86.4 and " 86.400 ", but not
    // 86.41 or a total carrying a unit.
    const Case cases[] = {
        {"the charge", R"({"payState":"1","totalCost":"86.40"})", true},
        {"its state and total numbers", R"({"payState":0,"totalCost":86.4})", true},
        {"its total as the row wrote it otherwise", R"({"payState":"3","totalCost":" 86.400 "})", true},
        {"no data", "null", false},
        {"an empty charge", "{}", false},
        {"an empty list", "[]", false},
        {"a state alone", R"({"payState":"0"})", false},
        {"no state", R"({"totalCost":"86.40"})", false},
        {"an empty state", R"({"payState":"","totalCost":"86.40"})", false},
        {"a state in words", R"({"payState":"abc","totalCost":"86.40"})", false},
        {"a state of a digit and a word", R"({"payState":"1a","totalCost":"86.40"})", false},
        {"a state that is a fraction", R"({"payState":1.5,"totalCost":"86.40"})", false},
        {"a state that is no text", R"({"payState":true,"totalCost":"86.40"})", false},
        {"no total", R"({"payState":"1"})", false},
        {"an empty total", R"({"payState":"1","totalCost":""})", false},
        {"a total in words", R"({"payState":"1","totalCost":"abc"})", false},
        {"a total that is no amount", R"({"payState":"1","totalCost":"待定"})", false},
        {"a total with its unit", R"({"payState":"1","totalCost":"86.40元"})", false},
        {"another charge's total", R"({"payState":"1","totalCost":"86.41"})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The row total here is written 86.4, so a match needs only the same amount, however it is
        // written.
        EXPECT_EQ(ChargeDetail::from(ReaderAnswers::json(c.answer), chargeOfTotal(QStringLiteral("86.4"))).has_value(),
                  c.read);
    }
    // Without the row's total nothing tells the charge.
    for (const QString &handed : {QString(), QStringLiteral(""), QStringLiteral("abc")}) {
        EXPECT_FALSE(
            ChargeDetail::from(ReaderAnswers::json(R"({"payState":"1","totalCost":"86.40"})"), chargeOfTotal(handed)))
            << handed.toStdString();
    }
}

} // namespace
