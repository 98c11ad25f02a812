/*
 * Tests that VisitList::from turns a service answer into date groups, each holding visit rows. The
 * first test reads the sandbox demo answer and compares every group and row, field by field, with
 * the raw JSON read through ServiceValue::text. The second runs a table of hand-written answers.
 * In that table std::nullopt means the answer was refused, and an empty VisitList means it was
 * accepted with nothing in it.
 */
#include "payments/models/VisitList.h"
#include "platform/json/ServiceValue.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

TEST(VisitListTest, ReadsTheVisitsTheDemoSends)
{
    // Expected values are read with the same ServiceValue::text call, so this test checks the
    // list's shape and order, not how values are turned into text.
    auto text = [](const QJsonValue &object, const char *key) { return ServiceValue::text(object[key]); };
    const QJsonValue demo = SandboxFixtureData::data("102106");
    const std::optional<VisitList> visits = VisitList::from(demo);
    ASSERT_TRUE(visits);
    const QJsonArray dates = demo["dateList"].toArray();
    ASSERT_FALSE(dates.isEmpty());
    // Groups and rows must match one to one and in order, so index i in the JSON lines up with
    // dateList.at(i).
    ASSERT_EQ(visits->dateList.size(), dates.size());
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const VisitDateGroup &group = visits->dateList.at(i);
        EXPECT_FALSE(group.resDate.isEmpty());
        EXPECT_EQ(group.resDate, text(dates.at(i), "resDate")) << "either date form, as sent";
        EXPECT_EQ(group.hosName, text(dates.at(i), "hosName"));
        EXPECT_EQ(group.patientId, text(dates.at(i), "patientId"));
        const QJsonArray resList = dates.at(i)["resList"].toArray();
        ASSERT_EQ(group.resList.size(), resList.size());
        for (qsizetype j = 0; j < resList.size(); ++j) {
            const QJsonValue visit = resList.at(j);
            EXPECT_FALSE(group.resList.at(j).deptName.isEmpty());
            // VisitRow compares as a whole, and its fields are given by position: deptName,
            // docName, appointmentNumber, transactNo.
            EXPECT_EQ(group.resList.at(j), (VisitRow{text(visit, "deptName"), text(visit, "docName"),
                                                     text(visit, "appointmentNumber"), text(visit, "transactNo")}));
        }
    }
}

TEST(VisitListTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    const VisitRow texts{QStringLiteral("内科"), QStringLiteral("陈"), QStringLiteral("8"), QStringLiteral("T1")};
    // Absent deptName and docName become null QStrings, not empty ones, which is what the
    // "numbers" case expects.
    const VisitRow numbers{QString(), QString(), QStringLiteral("8"), QStringLiteral("20261211000000001")};
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<VisitList> read;
    };
    // "{}" has no dateList and is refused, while "null" counts as an answer with no data and gives
    // an empty list. The 18-digit patientId must come back with every digit, which a double's
    // 53-bit mantissa could not hold. Entries that are no object, such as "x", null and 7, are
    // dropped. Fields of the wrong kind read as empty, and a group whose resList is an object
    // keeps no rows. A top-level array or string is refused.
    const Case cases[] = {
        {"every field",
         R"({"dateList":[{"resDate":"2026-12-12","hosName":"乙医院","patientId":"P9",
             "resList":[{"deptName":"内科","docName":"陈","appointmentNumber":"8","transactNo":"T1"}]}]})",
         VisitList{{{QStringLiteral("2026-12-12"), QStringLiteral("乙医院"), QStringLiteral("P9"), {texts}}}}},
        {"no list is not known", "{}", std::nullopt},
        {"no data", "null", VisitList{}},
        {"numbers for texts, long ones whole",
         R"({"dateList":[{"resDate":20261212,"patientId":330100198800001234,
             "resList":[{"appointmentNumber":8,"transactNo":20261211000000001}]}]})",
         VisitList{{{QStringLiteral("20261212"), QString(), QStringLiteral("330100198800001234"), {numbers}}}}},
        {"groups and visits that are none are left out",
         R"({"dateList":["x",{"resDate":"20261212","resList":[null,7,{"deptName":"内科"}]}]})",
         VisitList{{VisitDateGroup{
             QStringLiteral("20261212"), QString(), QString(), {VisitRow{QStringLiteral("内科"), {}, {}, {}}}}}}},
        {"kinds that are no list or text",
         R"({"dateList":[{"resDate":{"d":1},"hosName":[1],"resList":{"deptName":"内科"}}]})",
         VisitList{{VisitDateGroup{}}}},
        {"a list", R"([{"dateList":[]}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE labels any failure with the case name, so a table row that breaks can be
        // found.
        EXPECT_EQ(VisitList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}

} // namespace
