/*
 * Checks ExpertWeek::from, which decodes three levels. Days carry weekNum, each day holds
 * department groups, and each group holds on-duty entries. Each entry keeps its doctor fields in
 * an embedded doctor record, next to the half-day mark ampm. At every level the usual rules hold:
 * absent or non-text fields become empty, numbers become text, and non-object entries are dropped.
 * A null answer gives an empty week, and an answer without a list has no value.
 */
#include "registration/models/ExpertWeek.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// docId and docName go on entry.doctor, not on the entry itself.
ExpertWeek::Entry onDuty(const char *docId, const char *docName, const char *ampm)
{
    ExpertWeek::Entry entry;
    entry.doctor.docId = QString::fromUtf8(docId);
    entry.doctor.docName = QString::fromUtf8(docName);
    entry.ampm = QString::fromUtf8(ampm);
    return entry;
}

} // namespace

TEST(ExpertWeekTest, ReadsTheDemosWeek)
{
    // Only checks that the fixture's first day, group and expert carry non-empty texts, not which
    // values they hold.
    const std::optional<ExpertWeek> week = ExpertWeek::from(SandboxFixtureData::data("100723", {{"hosId", "1001"}}));
    ASSERT_TRUE(week);
    ASSERT_FALSE(week->list.isEmpty());
    const ExpertWeek::Day &first = week->list.first();
    EXPECT_FALSE(first.weekNum.isEmpty());
    ASSERT_FALSE(first.list.isEmpty());
    ASSERT_FALSE(first.list.first().list.isEmpty());
    const ExpertWeek::Entry &expert = first.list.first().list.first();
    EXPECT_FALSE(expert.doctor.docId.isEmpty());
    EXPECT_FALSE(expert.doctor.docName.isEmpty());
    EXPECT_FALSE(expert.ampm.isEmpty());
}

TEST(ExpertWeekTest, ReadsDaysGroupsAndExpertsWhateverTheirKinds)
{
    // The numeric deptId is expected as text on the embedded doctor record.
    ExpertWeek::Entry numbers = onDuty("100723000123456", "7", "2");
    numbers.doctor.deptId = QStringLiteral("10011");
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<ExpertWeek> read;
    };
    // Empty groups are handled unevenly. When a day's first group is an empty object, the day has
    // no groups at all, and later groups are dropped too. An empty object after a real group
    // becomes a group with an empty name.
    const Case cases[] = {
        {"every field",
         R"({"list":[{"weekNum":"1","list":[{"deptName":"心内科","list":[{"docId":"E1","docName":"王","ampm":"1"}]}]}]})",
         ExpertWeek{{{"1", {{"心内科", {onDuty("E1", "王", "1")}}}}}}},
        {"absent fields", R"({"list":[{}]})", ExpertWeek{{{"", {}}}}},
        {"a day whose first group has no keys has no groups",
         R"({"list":[{"weekNum":"3","list":[{},{"deptName":"眼科"}]}]})", ExpertWeek{{{"3", {}}}}},
        {"a later group without keys is an empty group",
         R"({"list":[{"weekNum":"3","list":[{"deptName":"眼科"},{}]}]})",
         ExpertWeek{{{"3", {{"眼科", {}}, {"", {}}}}}}},
        {"numbers for texts",
         R"({"list":[{"weekNum":7,"list":[{"deptName":5,"list":[{"docId":100723000123456,"docName":7,"ampm":2,"deptId":10011}]}]}]})",
         ExpertWeek{{{"7", {{"5", {numbers}}}}}}},
        {"kinds that are no text",
         R"({"list":[{"weekNum":true,"list":[{"deptName":[],"list":[{"docName":{},"ampm":[]}]}]}]})",
         ExpertWeek{{{"", {{"", {ExpertWeek::Entry{}}}}}}}},
        {"entries that are no object are left out, at every level",
         R"({"list":["周一",{"weekNum":"2","list":["眼科",{"deptName":"骨科","list":["x",{"docId":"E1","docName":"王","ampm":"1"}]}]}]})",
         ExpertWeek{{{"2", {{"骨科", {onDuty("E1", "王", "1")}}}}}}},
        {"no list is not known", R"({})", std::nullopt},
        {"no data", "null", ExpertWeek{}},
        {"a list", R"([{"weekNum":"1"}])", std::nullopt},
        {"a text", R"("周一")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpertWeek::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
