/*
 * Checks that ChargeList::from turns a charge-list answer into groups of charge rows plus an
 * integer page count. The first test reads each sandbox fixture answer for several argument sets
 * and compares every group and row field with the same keys read straight from the JSON, so the
 * reader and the raw answer must agree field by field. The second test runs hand-written answers
 * through ReaderAnswers::json and pins the exact result, separating std::nullopt from an empty
 * ChargeList.
 */
#include "payments/models/ChargeList.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(ChargeListTest, ReadsThePagesTheDemoSends)
{
    // Builds each expected value through ServiceValue::text from the fixture itself, so
    // expectations follow whatever the fixture holds instead of being typed in.
    auto text = [](const QJsonValue &object, const char *key) { return ServiceValue::text(object[key]); };
    // The argument sets cover both pay states, two pages of the settled list, the "source" variant
    // and a payState of 9, and each must still read as a list.
    const QJsonObject pages[] = {
        {{"payState", "1"}, {"currentPage", "1"}}, {{"payState", "1"}, {"currentPage", "2"}}, {{"payState", "0"}},
        {{"source", "1"}, {"payState", "1"}},      {{"source", "1"}, {"payState", "0"}},      {{"payState", "9"}}};
    for (const QJsonObject &args : pages) {
        // Tags every failure with the compact JSON of its arguments, so a mismatch names the page
        // it came from.
        SCOPED_TRACE(QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString());
        const QJsonValue demo = SandboxFixtureData::data("102101", args);
        const std::optional<ChargeList> list = ChargeList::from(demo);
        ASSERT_TRUE(list);
        // The page count sits in "pager", beside "result" rather than inside it, and is compared
        // as an integer.
        EXPECT_EQ(list->totalPages, IntegerValue::of(demo["pager"]["totalPages"]));
        const QJsonArray groups = demo["result"]["medicalCostList"].toArray();
        // The counts must match before indexing, or at(i) on the model's list would run past its
        // end.
        ASSERT_EQ(list->medicalCostList.size(), groups.size());
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const ChargeGroup &group = list->medicalCostList.at(i);
            EXPECT_EQ(group.visitDate, text(groups.at(i), "visitDate"));
            EXPECT_EQ(group.weekday, text(groups.at(i), "weekday"));
            EXPECT_EQ(group.hosName, text(groups.at(i), "hosName"));
            const QJsonArray charges = groups.at(i)["difDeptList"].toArray();
            ASSERT_EQ(group.difDeptList.size(), charges.size());
            for (qsizetype j = 0; j < charges.size(); ++j) {
                const QJsonValue charge = charges.at(j);
                // Every fixture charge carries an order id, so an empty one means the key was lost
                // while reading.
                EXPECT_FALSE(group.difDeptList.at(j).platOrderId.isEmpty());
                // Rows compare whole, built in the order deptName, costTypeName, totalCost,
                // platOrderId, visitNo, paySeq.
                EXPECT_EQ(group.difDeptList.at(j),
                          (ChargeRow{text(charge, "deptName"), text(charge, "costTypeName"), text(charge, "totalCost"),
                                     text(charge, "platOrderId"), text(charge, "visitNo"), text(charge, "paySeq")}));
            }
        }
    }
    // Beyond matching the fixture, the settled first page must really span several pages and give
    // its first group a weekday, so the loop above is not passing on empty data.
    const std::optional<ChargeList> first =
        ChargeList::from(SandboxFixtureData::data("102101", {{"payState", "1"}, {"currentPage", "1"}}));
    ASSERT_TRUE(first);
    EXPECT_GT(first->totalPages, 1) << "the settled charges come in pages";
    EXPECT_FALSE(first->medicalCostList.first().weekday.isEmpty()) << "a weekday the demo sends as a number";
}

TEST(ChargeListTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    const ChargeRow texts{QStringLiteral("内科"), QStringLiteral("西药费"), QStringLiteral("12.5"),
                          QStringLiteral("S1"),   QStringLiteral("V1"),     QStringLiteral("2")};
    // Expected row when values arrive as JSON numbers: the absent department and cost type stay
    // null, and the 18-digit order id and 11-digit visit number must come out with every digit.
    const ChargeRow numbers{QString(),
                            QString(),
                            QStringLiteral("12.5"),
                            QStringLiteral("202612100000000001"),
                            QStringLiteral("13800138000"),
                            QStringLiteral("2")};
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<ChargeList> read;
    };
    // Three outcomes: std::nullopt when the list is absent or not an array, an empty ChargeList
    // when the data or the list is null or the pager is not an object, and a filled list
    // otherwise. In the "none" case the group 7 and the charge "x" are dropped, and the page count
    // "many" becomes 0.
    const Case cases[] = {
        {"every field",
         R"({"result":{"medicalCostList":[{"visitDate":"2026-12-10","weekday":"5","hosName":"甲医院",
             "difDeptList":[{"deptName":"内科","costTypeName":"西药费","totalCost":"12.5","platOrderId":"S1",
                             "visitNo":"V1","paySeq":"2"}]}]},"pager":{"totalPages":"3"}})",
         ChargeList{{{QStringLiteral("2026-12-10"), QStringLiteral("5"), QStringLiteral("甲医院"), {texts}}}, 3}},
        {"no list is not known", "{}", std::nullopt},
        {"a result without its list is not known", R"({"result":{},"pager":{"totalPages":3}})", std::nullopt},
        {"a null list is none", R"({"result":{"medicalCostList":null}})", ChargeList{}},
        {"no data", "null", ChargeList{}},
        {"numbers for texts and the page count, long ones whole",
         R"({"result":{"medicalCostList":[{"weekday":5,"difDeptList":[{"totalCost":12.5,
             "platOrderId":202612100000000001,"visitNo":13800138000,"paySeq":2}]}]},"pager":{"totalPages":2}})",
         ChargeList{{{QString(), QStringLiteral("5"), QString(), {numbers}}}, 2}},
        {"groups and charges that are none are left out, a page count that is none is 0",
         R"({"result":{"medicalCostList":[7,{"hosName":"甲医院","difDeptList":["x",{"deptName":"内科"}]}]},
             "pager":{"totalPages":"many"}})",
         ChargeList{{ChargeGroup{QString(),
                                 QString(),
                                 QStringLiteral("甲医院"),
                                 {ChargeRow{QStringLiteral("内科"), {}, {}, {}, {}, {}}}}},
                    0}},
        {"a paging that is no block", R"({"result":{"medicalCostList":[]},"pager":[{"totalPages":3}]})", ChargeList{}},
        {"a list of another kind is not known", R"({"result":{"medicalCostList":{"a":1}}})", std::nullopt},
        {"a list", R"([{"result":{}}])", std::nullopt},
        {"a text", R"("1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole optional is compared, so std::nullopt and an empty ChargeList count as
        // different answers.
        EXPECT_EQ(ChargeList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

} // namespace
