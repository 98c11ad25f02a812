/*
 * Tests that HealthTimeline::from turns a reader answer into days of visits. The fixture answer
 * for person 880001 gives four days with the newest day first, and the answer for 880002 gives a
 * timeline with no visits. Hand-written JSON answers show that numbers are read as text, other
 * kinds become empty, and only a list or null is accepted. The visits helper flattens each visit
 * into one pipe-joined line, so a whole result compares in one EXPECT_EQ while nullopt stays
 * distinct from an empty list.
 */
#include "health/models/HealthTimeline.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// Every field of a visit in one line, the visits day by day.
std::optional<QStringList> visits(const std::optional<HealthTimeline> &timeline)
{
    // A refused answer stays nullopt, so a case can tell a refusal apart from an answer that holds
    // no visits.
    if (!timeline)
        return std::nullopt;
    QStringList out;
    for (const HealthTimeline::Day &day : timeline->days())
        for (const TimelineVisit &v : day.visits)
            out << QStringList{v.encountDate, v.actNumber,       v.visitOrgName, v.deptName,
                               v.doctorName,  v.encountTypeName, v.diagnosisName}
                       .join(u'|');
    return out;
}

} // namespace

TEST(HealthTimelineReaderTest, ReadsTheDemosVisitsNewestDayFirst)
{
    const std::optional<HealthTimeline> timeline =
        HealthTimeline::from(SandboxFixtureData::data("101513", {{"psnId", "880001"}}));
    ASSERT_TRUE(timeline);
    ASSERT_EQ(timeline->days().size(), 4);
    // The first day is the newest, so its first visit is the latest one; the size assert above
    // keeps first() off an empty list.
    const TimelineVisit &latest = timeline->days().first().visits.first();
    EXPECT_EQ(latest.actNumber, QStringLiteral("MZ100234"));
    EXPECT_EQ(latest.encountTypeName, QStringLiteral("门诊"));
    EXPECT_EQ(latest.diagnosisName, QStringLiteral("原发性高血压"));
    EXPECT_EQ(HealthTimeline::placeText(latest), QStringLiteral("示范市第一人民医院-心血管内科-王建国"));
    // The last day is the oldest, and its key is the visit date as sent in the yyyymmdd form.
    EXPECT_EQ(timeline->days().last().key, QStringLiteral("20240315"));
    EXPECT_EQ(timeline->days().last().visits.first().actNumber, QStringLiteral("JZ2024031501"));

    // A person the fixture holds no visits for still reads as a timeline: from gives zero visits,
    // not nullopt.
    const std::optional<HealthTimeline> nobody =
        HealthTimeline::from(SandboxFixtureData::data("101513", {{"psnId", "880002"}}));
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->visitCount(), 0);
}

TEST(HealthTimelineReaderTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<QStringList> visits;
    };
    // "null" reads like "[]" as no visits, while an object or a text at the top is refused. The
    // 18-digit actNumber must come back digit for digit, which a trip through a double could not
    // give. A field that holds null, an object, a list or a bool reads as empty text, and list
    // items that are not objects are dropped.
    const Case cases[] = {
        {"every field",
         R"([{"encountDate":"20251118","actNumber":"MZ1","visitOrgName":"一院","deptName":"内科",
              "doctorName":"王","encountTypeName":"门诊","diagnosisName":"感冒"}])",
         QStringList{"20251118|MZ1|一院|内科|王|门诊|感冒"}},
        {"absent fields", "[{}]", QStringList{"||||||"}},
        {"no data", "null", QStringList{}},
        {"no visits", "[]", QStringList{}},
        {"numbers for texts",
         R"([{"encountDate":20251118,"actNumber":202501010000001234,"visitOrgName":1,"deptName":2,
              "doctorName":3,"encountTypeName":4,"diagnosisName":5.5}])",
         QStringList{"20251118|202501010000001234|1|2|3|4|5.5"}},
        {"kinds that are no text", R"([{"encountDate":{"a":1},"actNumber":[1],"doctorName":true,"deptName":null}])",
         QStringList{"||||||"}},
        {"visits that are no object are left out", R"([7,"x",{"deptName":"内科"}])", QStringList{"|||内科|||"}},
        {"an object", R"({"encountDate":"20251118"})", std::nullopt},
        {"a text", R"("20251118")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE puts the case name on any failure inside the loop.
        EXPECT_EQ(visits(HealthTimeline::from(ReaderAnswers::json(c.answer))), c.visits);
    }
}
