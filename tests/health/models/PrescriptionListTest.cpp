/*
 * Checks that PrescriptionList::from turns a reader's answer into rows. The sandbox fixture gives
 * five prescriptions for one person and none for another. Hand-written JSON answers show how the
 * parser reads texts, numbers, absent or wrongly typed fields, entries that are not objects, and
 * answers that are not arrays. The helper rows flattens each parsed list into one "|"-joined
 * string per row, so a whole result, including a refusal, compares in a single EXPECT_EQ.
 */
#include "health/models/PrescriptionList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// A refused answer stays nullopt and a parsed list becomes its rows, which keeps a refusal apart
// from an empty list as the cases require.
std::optional<QStringList> rows(const std::optional<PrescriptionList> &answer)
{
    if (!answer)
        return std::nullopt;
    QStringList out;
    for (const PrescriptionListRow &row : answer->list)
        out << QStringList{row.actNumber, row.orderDate, row.prescNo, row.prescTypeCode}.join(u'|');
    return out;
}

} // namespace

TEST(PrescriptionListTest, ReadsTheDemosPrescriptions)
{
    const std::optional<PrescriptionList> demo =
        PrescriptionList::from(SandboxFixtureData::data("101514", {{"psnId", "880001"}}));
    ASSERT_TRUE(demo);
    ASSERT_EQ(demo->list.size(), 5);
    const PrescriptionListRow &first = demo->list.first();
    EXPECT_EQ(first.actNumber, QStringLiteral("MZ100234"));
    EXPECT_EQ(first.prescNo, QStringLiteral("P1001"));
    EXPECT_EQ(first.prescTypeCode, QStringLiteral("1"));
    // Only the time's suffix is fixed; the date part of the fixture's orderDate is not asserted.
    EXPECT_TRUE(first.orderDate.endsWith(QStringLiteral(" 09:30")));
    // A person without prescriptions parses to an empty list rather than a refusal, so rows yields
    // QStringList{} and not nullopt.
    EXPECT_EQ(rows(PrescriptionList::from(SandboxFixtureData::data("101514", {{"psnId", "880002"}}))), QStringList{});
}

TEST(PrescriptionListTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<QStringList> rows;
    };
    // Numbers are read as their full digits; for example, 202501010000001234 keeps every digit.
    // Objects, arrays, booleans and null read as empty texts. A top-level object or text is
    // refused outright.
    const Case cases[] = {
        {"every field", R"([{"actNumber":"A1","orderDate":"20251118 09:00","prescNo":"P1","prescTypeCode":"2"}])",
         QStringList{"A1|20251118 09:00|P1|2"}},
        {"absent fields", "[{}]", QStringList{"|||"}},
        {"no data", "null", QStringList{}},
        {"numbers for texts",
         R"([{"actNumber":202501010000001234,"orderDate":20251118,"prescNo":110101199003074519,"prescTypeCode":3}])",
         QStringList{"202501010000001234|20251118|110101199003074519|3"}},
        {"kinds that are no text", R"([{"actNumber":{"a":1},"orderDate":[1],"prescNo":true,"prescTypeCode":null}])",
         QStringList{"|||"}},
        {"entries that are no object are left out", R"([1,"P1",{"prescTypeCode":"3"}])", QStringList{"|||3"}},
        {"an object", R"({"list":[]})", std::nullopt},
        {"a text", R"("P1")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(PrescriptionList::from(ReaderAnswers::json(c.answer))), c.rows);
    }
}
