/*
 * Checks that CheckupReport::from reads one checkup report, and that CheckupReportList::from reads
 * the list of reports. A report is read only when its reportId equals the id asked for and it
 * carries a report object with keys. The demo test lists the reports for a card, then asks for
 * each listed id in turn, so the list and the report answers of the sandbox must agree. The table
 * tests compare whole results for answers with wrong kinds, numbers and entries that are not
 * objects.
 */
#include "platform/json/AskedRecord.h"
#include "reports/models/CheckupReport.h"
#include "reports/models/CheckupReportList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <gtest/gtest.h>

namespace {

// Builds an expected lab row from UTF-8 literals. The arguments go, in order, to the item name,
// value, normal range, units and flag. The text is Chinese, so fromUtf8 is needed, not fromLatin1.
ReportIndex labRow(const char *name, const char *value, const char *range, const char *units, const char *flag)
{
    ReportIndex row;
    row.itemName = QString::fromUtf8(name);
    row.itemVal = QString::fromUtf8(value);
    row.normalVal = QString::fromUtf8(range);
    row.itemUnits = QString::fromUtf8(units);
    row.flag = QString::fromUtf8(flag);
    return row;
}

TEST(CheckupReportTest, ReadsTheDemosReportAndList)
{
    const std::optional<CheckupReport> report = CheckupReport::from(
        SandboxFixtureData::data("102502", {{"reportId", "R2026110001"}}), AskedRecord{QStringLiteral("R2026110001")});
    ASSERT_TRUE(report);
    // Indicators compares in field order: height, weight, SBP, DBP, summary, doctor. This matches
    // the cList keys in the "every field" row below.
    EXPECT_EQ(report->cList,
              (CheckupReport::Indicators{"172cm", "68kg", "118mmHg", "76mmHg", "血压、体重指数正常。", "王医生"}));
    ASSERT_EQ(report->aList.size(), 2);
    EXPECT_EQ(report->aList.at(1).projectName, "眼科");
    EXPECT_EQ(report->aList.at(1).itemList, (QList<CheckupReport::ExamItem>{{"视力(左)", "1.0"}, {"视力(右)", "0.8"}}));
    ASSERT_EQ(report->bList.size(), 1);
    ASSERT_EQ(report->bList.first().list.size(), 4);
    // This is the second row of the only lab block, a low haemoglobin flagged "L".
    EXPECT_EQ(report->bList.first().list.at(1), labRow("血红蛋白", "118", "130-175", "g/L", "L"));
    EXPECT_FALSE(report->conclusion.isEmpty());
    EXPECT_FALSE(report->suggest.isEmpty());

    const std::optional<CheckupReportList> list =
        CheckupReportList::from(SandboxFixtureData::data("102501", {{"cardId", "110101199003071234"}}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->reportList.size(), 2);
    // The list answer was asked for by cardId. Each entry holds reportId, checkupDate and
    // packageName, in that order.
    EXPECT_EQ(list->reportList.first(), (CheckupReportEntry{"R2026110001", "2026-11-25 08:30", "健康体检B套餐"}));
    // Every report the demo lists is one it answers.
    for (const CheckupReportEntry &entry : list->reportList)
        EXPECT_TRUE(CheckupReport::from(SandboxFixtureData::data("102502", {{"reportId", entry.reportId}}),
                                        AskedRecord{entry.reportId}))
            << entry.reportId.toStdString();
}

TEST(CheckupReportTest, AReportReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // The result that the "every field" answer must read to. Each list holds one entry, and each
    // entry holds one inner row.
    CheckupReport everything;
    everything.cList = {"172cm", "68kg", "118", "76", "正常", "王"};
    everything.aList = {{"内科", {{"心率", "72"}}, "未见异常", "李"}};
    everything.bList = {{"血常规", {labRow("白细胞", "6.2", "3.5-9.5", "10^9/L", "N")}, "钱"}};
    everything.conclusion = "健康";
    everything.suggest = "复查";
    CheckupReport numbers;
    // Numbers come back as their text, so 68.5 becomes "68.5". Keys that were not sent, such as
    // summary and doctor in cList, or projectName in bList, read as empty text.
    numbers.cList = {"172", "68.5", "118", "76", "", ""};
    numbers.aList = {{"1", {{"2", "72"}}, "3", "4"}};
    numbers.bList = {{"", {labRow("", "6.2", "", "", "1")}, ""}};
    // Entries that are no object are left out; an empty object is an entry.
    CheckupReport entriesLeftOut;
    // Of ["内科", {itemList: [...]}] only the object remains, and of its items only {"item":"心率"},
    // which has an empty result. In bList, 7 is dropped twice, and the {} row becomes one default
    // ReportIndex.
    entriesLeftOut.aList = {{"", {{"心率", ""}}, "", ""}};
    entriesLeftOut.bList = {{"", {ReportIndex()}, ""}};

    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<CheckupReport> read;
    };
    // Rules traced by the rows: the reportId must be present, not empty, and equal to R1; the
    // report must be an object with at least one key, because {} gives none; a report whose keys
    // all hold the wrong kinds still reads, as an empty CheckupReport; an answer that is not an
    // object gives none.
    const Case cases[] = {
        {"every field",
         R"({"reportId":"R1","report":{"cList":{"height":"172cm","weight":"68kg","SBP":"118","DBP":"76","summary":"正常","doctor":"王"},
             "aList":[{"projectName":"内科","itemList":[{"item":"心率","result":"72"}],"summary":"未见异常","doctor":"李"}],
             "bList":[{"projectName":"血常规","list":[{"itemName":"白细胞","itemVal":"6.2","normalVal":"3.5-9.5",
                       "itemUnits":"10^9/L","flag":"N"}],"doctor":"钱"}],
             "conclusion":"健康","suggest":"复查"}})",
         everything},
        // Without its report the answer is no report's.
        {"an empty report", R"({"reportId":"R1","report":{}})", std::nullopt},
        {"no report", R"({"reportId":"R1"})", std::nullopt},
        {"nothing", "{}", std::nullopt},
        // A report that names another, or none, is not the one asked.
        {"another report", R"({"reportId":"R2","report":{"conclusion":"健康"}})", std::nullopt},
        {"a report without its id", R"({"report":{"conclusion":"健康"}})", std::nullopt},
        {"an empty id", R"({"reportId":"","report":{"conclusion":"健康"}})", std::nullopt},
        {"no data", "null", std::nullopt},
        {"numbers for texts",
         R"({"reportId":"R1","report":{"cList":{"height":172,"weight":68.5,"SBP":118,"DBP":76},
             "aList":[{"projectName":1,"itemList":[{"item":2,"result":72}],"summary":3,"doctor":4}],
             "bList":[{"list":[{"itemVal":6.2,"flag":1}]}]}})",
         numbers},
        {"kinds that are no text or list",
         R"({"reportId":"R1","report":{"cList":[1],"aList":{"projectName":"内科"},"bList":"血常规","conclusion":{"c":1},"suggest":true}})",
         CheckupReport{}},
        {"entries that are no object are left out",
         R"({"reportId":"R1","report":{"aList":["内科",{"itemList":["心率",{"item":"心率"}]}],"bList":[7,{"list":[7,{}]}]}})",
         entriesLeftOut},
        {"a report that is no object", R"({"reportId":"R1","report":"x"})", std::nullopt},
        {"a list", R"([{"report":{}}])", std::nullopt},
        {"a text", R"("x")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every row is asked for R1, so the "another report" row fails only because its id
        // differs.
        EXPECT_EQ(CheckupReport::from(ReaderAnswers::json(c.answer), AskedRecord{QStringLiteral("R1")}), c.read);
    }
}

TEST(CheckupReportTest, AListReadsTextsOrNumbersAndRefusesWhatIsNoObject)
{
    // Pairs of raw answer and expected list. A whole null answer, or a reportList of null, is a
    // known empty list. A reportList that is missing or is an object gives none. A non-object
    // entry is dropped, and the long numeric id keeps every digit.
    const std::pair<const char *, std::optional<CheckupReportList>> cases[] = {
        {R"({"reportList":[{"reportId":"R1","checkupDate":"2016-07-12 08:30","packageName":"入职"}]})",
         CheckupReportList{{{"R1", "2016-07-12 08:30", "入职"}}}},
        {R"({"reportList":[{}]})", CheckupReportList{{{}}}},
        {R"({"reportList":[{"reportId":2016071200000000123,"packageName":7}]})",
         CheckupReportList{{{"2016071200000000123", "", "7"}}}},
        {R"({"reportList":["R1",{"reportId":[1]}]})", CheckupReportList{{{}}}},
        {R"({"reportList":null})", CheckupReportList{}},
        // A list that is not there is not known, never "no report".
        {R"({"reportList":{"reportId":"R1"}})", std::nullopt},
        {"{}", std::nullopt},
        {"null", CheckupReportList{}},
        {R"([{"reportId":"R1"}])", std::nullopt},
        {R"("R1")", std::nullopt},
    };
    for (const auto &[answer, read] : cases) {
        // The rows have no names, so the raw answer text labels any failure.
        SCOPED_TRACE(answer);
        EXPECT_EQ(CheckupReportList::from(ReaderAnswers::json(answer)), read);
    }
}

} // namespace
