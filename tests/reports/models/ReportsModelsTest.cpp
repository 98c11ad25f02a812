/*
 * Tests the report models as ModelDecoding builds them from JSON by type name, after SetUp has
 * called ReportsModels::registerAll. The models are CheckReportModel for an inspection report,
 * TestReportModel with its Report entries and their result rows, and ReportIndex on its own. The
 * tests pin which service keys fill which fields and how handleTimeFormat cuts report dates. They
 * also pin which answers CheckReportModel::from and TestReportModel::from accept as the report
 * that was asked for.
 */
#include "reports/models/CheckReportModel.h"
#include "reports/models/ReportsModels.h"
#include "reports/models/TestReportModel.h"
#include "platform/json/AskedRecord.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"
#include "support/ModelDecoding.h"

#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

class ReportsDecoding : public ::testing::Test
{
protected:
    // Runs before each test so the decode calls below can find the models by the names they pass.
    void SetUp() override { ReportsModels::registerAll(); }
};

TEST_F(ReportsDecoding, InspectionReportTakesFindingsFromDescriptionAndFormatsDates)
{
    // A numeric actNumber is read as its digits; the 14-digit regTime is cut to its first eight
    // characters as YYYY/MM/DD, while the 7-character repTime gets the placeholder.
    const QVariant model = decode("CheckReportModel", object(R"({
        "actNumber": 100234, "deptName": "放射科", "description": "双肺纹理清晰，未见明显实质性病变。",
        "diagnosis": "胸部未见异常", "docName": "刘洋", "part": "胸部", "regTime": "20160512083015",
        "repCode": "CT", "repId": "R20160512001", "repName": "胸部CT平扫", "repTime": "2016051",
        "suggest": "定期复查"
    })"));
    ASSERT_TRUE(model.isValid());
    const auto report = as<CheckReportModel>(model);
    EXPECT_EQ(report.des, "双肺纹理清晰，未见明显实质性病变。");
    EXPECT_EQ(report.actNumber, "100234");
    EXPECT_EQ(report.regTime(), "2016/05/12");
    EXPECT_EQ(report.repTime(), "未知");
    EXPECT_EQ(report.repId, "R20160512001");
    EXPECT_EQ(report.repName, "胸部CT平扫");
    EXPECT_EQ(report.suggest, "定期复查");
    EXPECT_EQ(report.part, "胸部");
}

TEST_F(ReportsDecoding, InspectionReportReadsNoFindingsFromKeyDes)
{
    const QVariant model = decode("CheckReportModel", object(R"({"des": "不应读到", "repId": "R1"})"));
    ASSERT_TRUE(model.isValid());
    // Findings are read from "description" only; a "des" key leaves des null.
    EXPECT_TRUE(as<CheckReportModel>(model).des.isNull());
}

// The date setters run only on assignment: absent dates stay absent.
TEST_F(ReportsDecoding, EmptyInspectionReportLeavesEveryFieldUnset)
{
    const QVariant model = decode("CheckReportModel", QJsonObject());
    ASSERT_TRUE(model.isValid());
    EXPECT_TRUE(setFields(model).isEmpty());
    // Null rather than the placeholder, because no setter ran; compare
    // NullDateAssignedGivesPlaceholder, where assigning a null text does give the placeholder.
    EXPECT_TRUE(as<CheckReportModel>(model).regTime().isNull());
}

struct DateCase
{
    const char *input;
    const char *expected;
};

void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.input << '"';
}

class ReportDateFormat : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(ReportDateFormat, CutsYearMonthDayOrGivesPlaceholder)
{
    CheckReportModel report;
    report.setRegTime(QString::fromUtf8(GetParam().input));
    EXPECT_EQ(report.regTime(), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(CheckReportModel::handleTimeFormat(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

// Any text of eight or more characters is cut at positions 4, 6 and 8 without any check for
// digits, so a dashed date is cut through its dashes and "abcdefgh" gives "abcd/ef/gh"; anything
// shorter, the empty text included, gives the placeholder.
INSTANTIATE_TEST_SUITE_P(Dates, ReportDateFormat,
                         ::testing::Values(DateCase{"20160512", "2016/05/12"},
                                           DateCase{"20160512 08:30:15", "2016/05/12"}, DateCase{"2016051", "未知"},
                                           DateCase{"", "未知"}, DateCase{"2016-05-12", "2016/-0/5-"},
                                           DateCase{"abcdefgh", "abcd/ef/gh"}));

TEST_F(ReportsDecoding, NullDateAssignedGivesPlaceholder)
{
    CheckReportModel report;
    report.setRepTime(QString());
    EXPECT_EQ(report.repTime(), "未知");
}

TEST_F(ReportsDecoding, LabReportCarriesReportsAndResultRowsInOrder)
{
    // The numeric itemVal becomes the text "58"; an empty flag stays empty while an absent flag or
    // itemUnits stays null, and a report with no repName and no results still counts as an entry.
    const QVariant model = decode("TestReportModel", object(R"({
        "specimen": "血清",
        "list": [
            {"itemNo": "LIS-01", "repName": "肝功能", "list": [
                {"flag": "H", "itemName": "谷丙转氨酶", "itemUnits": "U/L", "itemVal": 58, "normalVal": "9-50"},
                {"flag": "", "itemName": "总蛋白", "itemUnits": "g/L", "itemVal": "71.2", "normalVal": "65-85"},
                {"itemName": "白蛋白", "itemVal": "43.5"}
            ]},
            {"itemNo": "LIS-02", "list": []}
        ]
    })"));
    ASSERT_TRUE(model.isValid());
    const auto answer = as<TestReportModel>(model);
    EXPECT_EQ(answer.specimen, "血清");
    ASSERT_EQ(answer.list.size(), 2);
    const Report &first = answer.list[0];
    EXPECT_EQ(first.itemNo, "LIS-01");
    EXPECT_EQ(first.repName, "肝功能");
    ASSERT_EQ(first.list.size(), 3);
    EXPECT_EQ(first.list[0].flag, "H");
    EXPECT_EQ(first.list[0].itemVal, "58");
    EXPECT_EQ(first.list[1].normalVal, "65-85");
    EXPECT_EQ(first.list[2].itemName, "白蛋白");
    EXPECT_TRUE(first.list[2].flag.isNull());
    EXPECT_TRUE(first.list[2].itemUnits.isNull());
    EXPECT_TRUE(answer.list[1].repName.isNull());
    EXPECT_TRUE(answer.list[1].list.isEmpty());
}

TEST_F(ReportsDecoding, LabReportWithoutListIsStillAModel)
{
    const QVariant model = decode("TestReportModel", object(R"({"specimen": "全血"})"));
    ASSERT_TRUE(model.isValid());
    // A missing list leaves an empty list rather than failing the decode.
    EXPECT_TRUE(as<TestReportModel>(model).list.isEmpty());
}

TEST_F(ReportsDecoding, ResultRowMapsEveryServiceKey)
{
    // Each key gets its own text, so setFields equal to the data shows that every key lands in a
    // field of its own, and the property count rules out extra fields.
    const QJsonObject data = distinctTexts({"flag", "itemName", "itemUnits", "itemVal", "normalVal"});
    const QVariant model = decode("ReportIndex", data);
    ASSERT_TRUE(model.isValid());
    EXPECT_EQ(setFields(model), data);
    EXPECT_EQ(propertyCount(model), data.size());
}

// A report's answer is the report asked: an inspection report names its id,
// a lab report is its results of the name and specimen its row showed.
// Without them, or of another id, name or specimen, it is none.
TEST_F(ReportsDecoding, AReportAnswerIsTheReportAsked)
{
    const std::optional<CheckReportModel> demo = CheckReportModel::from(
        SandboxFixtureData::data("101002", {{"repId", "JC00000004"}}), AskedRecord{QStringLiteral("JC00000004")});
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->repId, QStringLiteral("JC00000004"));
    EXPECT_FALSE(demo->diagnosis.isEmpty());
    const AskedRecord labRow{QStringLiteral("JY00000004"),
                             {{QStringLiteral("repName"), QStringLiteral("糖化血红蛋白")},
                              {QStringLiteral("specimen"), QStringLiteral("全血")}}};
    const std::optional<TestReportModel> lab =
        TestReportModel::from(SandboxFixtureData::data("101004", {{"repId", "JY00000004"}}), labRow);
    ASSERT_TRUE(lab);
    EXPECT_FALSE(lab->list.isEmpty());
    // Another report's answer is not the one asked.
    EXPECT_FALSE(TestReportModel::from(SandboxFixtureData::data("101004", {{"repId", "JY2026121101"}}), labRow));

    struct Case
    {
        const char *answer;
        bool inspection;
        bool lab;
    };
    // Traced from the table: the inspection check needs repId to be the asked text, so a numeric
    // 12, R2 or a missing repId fails, and a diagnosis is not needed. The lab check ignores repId.
    // It needs the specimen to be equal after trimming spaces, so " 静脉血 " passes while "" and
    // another specimen fail. It also needs the first list entry's repName to be equal, so the same
    // two names in the other order fail.
    const Case cases[] = {
        {R"({"repId":"R1","diagnosis":"未见异常","specimen":"静脉血","list":[{"repName":"血常规"}]})", true, true},
        {R"({"repId":12,"specimen":" 静脉血 ","list":[{"repName":"血常规","list":[]},{"repName":"尿常规"}]})", false,
         true},
        {R"({"repId":"R1","list":[{"repName":"血常规"}]})", true, false},
        {R"({"specimen":"","list":[{"repName":"血常规"}]})", false, false},
        {R"({"specimen":"血清","list":[{"repName":"血常规"}]})", false, false},
        {R"({"specimen":"静脉血","list":[{"repName":"肝功能"}]})", false, false},
        {R"({"specimen":"静脉血","list":[{"repName":""}]})", false, false},
        {R"({"specimen":"静脉血","list":[{"repName":"尿常规"},{"repName":"血常规"}]})", false, false},
        {R"({"repId":"R2","diagnosis":"未见异常"})", false, false},
        {R"({"diagnosis":"未见异常","list":[]})", false, false},
        {"{}", false, false},
        {"[]", false, false},
        {"null", false, false},
        {R"("R1")", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(CheckReportModel::from(ReaderAnswers::json(c.answer), AskedRecord{QStringLiteral("R1")}).has_value(),
                  c.inspection);
        EXPECT_EQ(TestReportModel::from(ReaderAnswers::json(c.answer),
                                        AskedRecord{QStringLiteral("R1"),
                                                    {{QStringLiteral("repName"), QStringLiteral("血常规")},
                                                     {QStringLiteral("specimen"), QStringLiteral("静脉血")}}})
                      .has_value(),
                  c.lab);
    }
}

} // namespace
