/*
 * Checks how ReportList::from turns a reader's answer into rows. shown flattens one row to a
 * '|'-joined line, and rows maps a whole answer to those lines or passes a refused answer through
 * as nullopt. The first test reads the sandbox fixtures under 101001 and 101003 and checks their
 * shape. The second runs a table of hand-written JSON answers and compares whole line lists. The
 * third checks examDate, labTestDate and specimen, on the fixtures and on small answers.
 */
#include "reports/models/ReportList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// Every field of a row in one line: none is "-", a report time that dates the row is marked "dated".
QString shown(const ReportListRow &row)
{
    // Absent times show as "-", which keeps an absent time apart from one that is present but
    // empty: in the "kinds that are no text" case a false repTime shows as an empty field, not
    // "-".
    auto date = [](const std::optional<QString> &value) { return value.value_or(QStringLiteral("-")); };
    return QStringList{row.repId,
                       row.repName,
                       row.labName,
                       row.actNumber,
                       date(row.regTime),
                       date(row.repTime),
                       row.repTimeIsText ? QStringLiteral("dated") : QStringLiteral("undated"),
                       row.report.repId,
                       row.report.regTime(),
                       row.report.repTime()}
        .join(u'|');
}

// Keeps a refused answer (nullopt) apart from an answer with no rows (an empty list), so the table
// below can expect either: "null" data gives the empty list, while "{}" gives nullopt.
std::optional<QStringList> rows(const std::optional<ReportList> &answer)
{
    if (!answer)
        return std::nullopt;
    QStringList out;
    for (const ReportListRow &row : answer->list)
        out << shown(row);
    return out;
}

TEST(ReportListTest, ReadsTheDemosListsOfBothKinds)
{
    const std::optional<ReportList> inspections = ReportList::from(SandboxFixtureData::data("101001"));
    ASSERT_TRUE(inspections);
    ASSERT_EQ(inspections->list.size(), 4);
    const ReportListRow &first = inspections->list.first();
    EXPECT_EQ(first.repName, "胸部CT平扫");
    EXPECT_EQ(first.actNumber, "MZ100234");
    EXPECT_TRUE(first.repTimeIsText);
    EXPECT_EQ(first.repTime->size(), 14);
    EXPECT_EQ(first.report.repId, first.repId);
    // The fixture's report time has 14 characters, and the report's repTime keeps only the first
    // eight as YYYY/MM/DD, which this check rebuilds by hand.
    EXPECT_EQ(first.report.repTime(),
              first.repTime->left(4) + u'/' + first.repTime->mid(4, 2) + u'/' + first.repTime->mid(6, 2));
    EXPECT_FALSE(inspections->list.last().repTime) << "the demo's undated report";

    const std::optional<ReportList> labs = ReportList::from(SandboxFixtureData::data("101003"));
    ASSERT_TRUE(labs);
    ASSERT_EQ(labs->list.size(), 4);
    QStringList names;
    for (const ReportListRow &row : labs->list)
        names << row.labName;
    EXPECT_EQ(names, (QStringList{"血常规", "肝功能", "尿常规", "糖化血红蛋白"}));
    EXPECT_EQ(labs->list.at(2).actNumber, "");
}

TEST(ReportListTest, ReadsTextsOrNumbersAndRefusesWhatIsNoList)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<QStringList> rows;
    };
    // Traced through "every field": labName is the repName of the nested list's first object, not
    // the second one; the row's times show raw; the report's times are cut to YYYY/MM/DD. A
    // numeric repTime still shows "undated", so "dated" marks a time that came as JSON text, not
    // just a 14-digit one. In "kinds that are no text" the false repTime gives the report's
    // repTime the placeholder, while the absent regTime leaves the report's regTime empty. The
    // number 5 in a lab row's list is skipped, and labName comes from the next object.
    const Case cases[] = {
        {"every field",
         R"({"list":[{"repId":"R1","repName":"胸部CT","repTime":"20251201083000","regTime":"20251130",
                      "actNumber":"MZ1","list":[{"repName":"血常规"},{"repName":"尿常规"}]}]})",
         QStringList{"R1|胸部CT|血常规|MZ1|20251130|20251201083000|dated|R1|2025/11/30|2025/12/01"}},
        {"absent fields", R"({"list":[{}]})", QStringList{"||||-|-|undated|||"}},
        {"nulls", R"({"list":[{"regTime":null,"repTime":null}]})", QStringList{"||||-|-|undated|||"}},
        {"no data", "null", QStringList{}},
        {"no list is not known", "{}", std::nullopt},
        {"numbers for texts",
         R"({"list":[{"repId":20251201000000123,"repName":12,"actNumber":13800138000,"regTime":20251130,
                      "repTime":20251201083000,"list":[{"repName":7}]}]})",
         QStringList{"20251201000000123|12|7|13800138000|20251130|20251201083000|undated|20251201000000123|"
                     "2025/11/30|2025/12/01"}},
        {"kinds that are no text", R"({"list":[{"repId":{"a":1},"repName":[1],"repTime":false,"list":"x"}]})",
         QStringList{"||||-||undated|||未知"}},
        {"a lab row's reports that are no object are left out", R"({"list":[{"list":[5,{"repName":"血常规"}]}]})",
         QStringList{"||血常规||-|-|undated|||"}},
        {"rows that are no object are left out", R"({"list":[3,"R1",{"repId":"R2"}]})",
         QStringList{"R2||||-|-|undated|R2||"}},
        {"a list that is no list is not known", R"({"list":"x"})", std::nullopt},
        {"a list", R"([{"repId":"R1"}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(ReportList::from(ReaderAnswers::json(c.answer))), c.rows);
    }
}

TEST(ReportListTest, ReadsTheDaysAndSpecimenAVisitKeeps)
{
    const std::optional<ReportList> inspections = ReportList::from(SandboxFixtureData::data("101001"));
    ASSERT_TRUE(inspections && !inspections->list.isEmpty());
    const ReportListRow &inspection = inspections->list.first();
    // In the demo fixtures the day fields agree with the row's repTime: examDate and labTestDate
    // equal its first eight characters.
    EXPECT_EQ(inspection.examDate, inspection.repTime->left(8));
    const std::optional<ReportList> labs = ReportList::from(SandboxFixtureData::data("101003"));
    ASSERT_TRUE(labs && !labs->list.isEmpty());
    EXPECT_EQ(labs->list.first().specimen, "静脉血");
    EXPECT_EQ(labs->list.first().labTestDate, labs->list.first().repTime->left(8));

    // Numbers are kept as their digits, as with the other text fields; objects, arrays and null
    // all read as empty text.
    const struct
    {
        const char *name;
        const char *answer;
        const char *read; // examDate|labTestDate|specimen
    } cases[] = {
        {"every field", R"({"list":[{"examDate":"20251118","labTestDate":"20251119","specimen":"血清"}]})",
         "20251118|20251119|血清"},
        {"absent fields", R"({"list":[{}]})", "||"},
        {"numbers for texts", R"({"list":[{"examDate":20251118093000,"labTestDate":20251119,"specimen":7}]})",
         "20251118093000|20251119|7"},
        {"kinds that are no text", R"({"list":[{"examDate":{"a":1},"labTestDate":[1],"specimen":null}]})", "||"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ReportList> read = ReportList::from(ReaderAnswers::json(c.answer));
        ASSERT_TRUE(read && read->list.size() == 1);
        const ReportListRow &row = read->list.first();
        EXPECT_EQ(QStringList({row.examDate, row.labTestDate, row.specimen}).join(u'|'), QString::fromUtf8(c.read));
    }
}

} // namespace
