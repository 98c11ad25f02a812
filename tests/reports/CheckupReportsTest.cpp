/*
 * Tests that a checkup report answer is laid out in sections and that the list and detail screens
 * show it. `sampleAnswer` builds one answer with basic measures, two project sections, one lab
 * section and a conclusion, and `sampleReport` parses it into a `CheckupReport`. The layout tests
 * check sections, rows and date text directly. The screen tests sign in, choose a hospital and
 * script HTTP answers by request code before opening the list. A tapped row then opens the detail,
 * whose segment buttons switch between measured results and the conclusion.
 */
#include "ReportsScreenTest.h"

#include "platform/json/AskedRecord.h"
#include "platform/ui/TableView.h"
#include "reports/models/CheckupReportLayout.h"
#include "reports/PhysicalExaminationReportDetailViewController.h"
#include "reports/PhysicalExaminationReportListViewController.h"
#include "reports/ReportsScreens.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

using namespace ReportsTest;

namespace {

// The report named reportId, as its answer names it beside the report.
QJsonObject sampleAnswer(const QString &reportId = QStringLiteral("R1"))
{
    // Builds n item rows, each with the result "正常"; `items(3)` gives the "内科" section three more
    // rows than the "眼科" section, which gets `items(0)`.
    auto items = [](int n) {
        QJsonArray out;
        for (int i = 0; i < n; ++i)
            out.append(QJsonObject{{"item", QStringLiteral("项%1").arg(i)}, {"result", "正常"}});
        return out;
    };
    // Four identical lab rows, each flagged "L", make up the single `bList` section.
    QJsonArray labs;
    for (int i = 0; i < 4; ++i)
        labs.append(QJsonObject{
            {"itemName", "白细胞"}, {"itemVal", "3.1"}, {"normalVal", "3.5-9.5"}, {"itemUnits", "g/L"}, {"flag", "L"}});
    // The "内科" summary is an empty string and "眼科" has no summary key; both cases reach the layout
    // through this answer.
    return QJsonObject{
        {"reportId", reportId},
        {"report",
         QJsonObject{
             {"cList", QJsonObject{{"height", "172cm"}, {"summary", "正常"}, {"doctor", "王"}}},
             {"aList",
              QJsonArray{
                  QJsonObject{{"projectName", "内科"}, {"itemList", items(3)}, {"summary", ""}, {"doctor", "李"}},
                  QJsonObject{{"projectName", "眼科"}, {"itemList", items(0)}, {"doctor", "赵"}}}},
             {"bList", QJsonArray{QJsonObject{{"projectName", "血常规"}, {"list", labs}, {"doctor", "钱"}}}},
             {"conclusion", "贫血"}}}};
}

// Takes the parsed result with `value()`, so `sampleAnswer` must parse as the record "R1".
CheckupReport sampleReport()
{
    return CheckupReport::from(sampleAnswer(), AskedRecord{QStringLiteral("R1")}).value();
}

TEST(CheckupReportLayout, SectionsOfTheMeasuredResults)
{
    const QList<CheckupReportLayout::Section> sections = CheckupReportLayout::measuredResults(sampleReport());
    QStringList headers;
    QList<int> rows;
    for (const auto &section : sections) {
        headers << section.header;
        rows << int(section.rows.size());
    }
    // The basic measures come first, then one section for each `aList` entry and then each `bList`
    // entry, in answer order.
    EXPECT_EQ(headers, (QStringList{"基础指标", "内科", "眼科", "血常规"}));
    // 内科 has 6 rows and 眼科 3, which matches the three items against none.
    EXPECT_EQ(rows, (QList<int>{3, 6, 3, 6}));
    // Four tiles also when values are missing; an empty summary reads "无".
    EXPECT_EQ(sections.at(0).rows.at(0).tiles, (QStringList{"身高|172cm", "体重|", "收缩压|", "舒张压|"}));
    // Row 4 of the 内科 section is its summary row; the summary is an empty string, so the text
    // shows "无".
    EXPECT_EQ(sections.at(1).rows.at(4).title, "小结：");
    EXPECT_EQ(sections.at(1).rows.at(4).text, "无");
    // A lab row keeps the flag from its answer row.
    EXPECT_EQ(sections.at(3).rows.at(1).flag, "L");

    // A default report with no answer data still yields the basic section alone, with its three
    // rows.
    const QList<CheckupReportLayout::Section> missing = CheckupReportLayout::measuredResults(CheckupReport{});
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing.at(0).rows.size(), 3);

    // The conclusion layout has one section with a conclusion row and an advice row; the answer
    // has no advice, so that row reads "无".
    const QList<CheckupReportLayout::Section> conclusion = CheckupReportLayout::conclusion(sampleReport());
    ASSERT_EQ(conclusion.size(), 1);
    EXPECT_EQ(conclusion.at(0).rows.at(0).title + conclusion.at(0).rows.at(0).text, "报告结论：贫血");
    EXPECT_EQ(conclusion.at(0).rows.at(1).title + conclusion.at(0).rows.at(1).text, "报告建议：无");
}

TEST(CheckupReportLayout, ExaminationDate)
{
    // Only the date part is kept, with slashes in place of hyphens, whether or not a time follows;
    // a value without a day gives empty text.
    EXPECT_EQ(CheckupReportLayout::examinationDate("2016-07-12 08:30"), "2016/07/12");
    EXPECT_EQ(CheckupReportLayout::examinationDate("2016-07-12"), "2016/07/12");
    EXPECT_EQ(CheckupReportLayout::examinationDate("2016-07"), "");
}

TEST(CheckupReports, ListOpensTheDetailAndTheDetailSwitchesSegments)
{
    ScreenHarness h;
    // The signed-in card and the chosen hospital are what later appear as request arguments.
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    ReportsScreens::registerAll();
    // The report id is a JSON number here, and the detail request below must send it as text.
    h.http.answerData("102501", QJsonObject{{"reportList", QJsonArray{QJsonObject{{"reportId", 7},
                                                                                  {"checkupDate", "2016-07-12 08:30"},
                                                                                  {"packageName", "入职套餐"}}}}});
    auto *list = new PhysicalExaminationReportListViewController;
    openOverHome(h, list);
    ASSERT_TRUE(h.waitForRequest("102501"));
    // The screen reports busy while "102501" is asked but not yet flushed.
    EXPECT_TRUE(ScreenHarness::busy(list));
    h.flush();
    EXPECT_EQ(list->title(), "体检报告");
    EXPECT_EQ(h.http.last("102501").args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"cardId", "110101199001011234"}}));
    // Each report gives a header row, made of "#" and the formatted date, followed by its package
    // name.
    EXPECT_EQ(ScreenHarness::rows(list->tableView()), (QStringList{"#   2016/07/12", "入职套餐"}));
    EXPECT_FALSE(list->noResultLabel()->isVisible());

    // The detail needs both answers: "102502" gives the report and "10040401" gives the foot text.
    h.http.answerData("102502", sampleAnswer(QStringLiteral("7")));
    h.http.answerData("10040401", QJsonObject{{"content", "说明"}});
    ScreenHarness::tapRow(list->tableView(), 0, 0);
    h.flush();
    auto *detail = h.top<PhysicalExaminationReportDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), "报告详情");
    // The numeric id 7 from the list goes out as the text "7".
    EXPECT_EQ(h.http.last("102502").args(), (QJsonObject{{"hosId", "1001"}, {"reportId", "7"}}));
    // The foot-text request sends an empty hosId even though a hospital was chosen.
    EXPECT_EQ(h.http.last("10040401").args(), (QJsonObject{{"sysCode", "5830264"}, {"hosId", ""}, {"typeFlag", "10"}}));
    // The measured-results segment shows the four section headers checked in the layout test.
    EXPECT_EQ(ScreenHarness::rows(detail->tableView()).filter("# ").size(), 4);
    ScreenHarness::tap(detail->segmentButton(1));
    EXPECT_EQ(ScreenHarness::rows(detail->tableView()), (QStringList{"报告结论：贫血", "报告建议：无"}));
    EXPECT_EQ(detail->footContentLabel()->text(), "说明");
    ScreenHarness::tap(detail->segmentButton(0));
    // Switching back rebuilds the measured rows, which include the basic section's summary "正常".
    EXPECT_TRUE(ScreenHarness::rows(detail->tableView()).contains("小结：正常"));
}

TEST(CheckupReports, NoReportsShowTheNoResultText)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    h.http.answerData("102501", QJsonObject{{QStringLiteral("reportList"), QJsonArray()}});
    auto *list = new PhysicalExaminationReportListViewController;
    openOverHome(h, list);
    h.flush();
    EXPECT_TRUE(list->noResultLabel()->isVisible());
    EXPECT_FALSE(list->tableView()->isVisible());
}

} // namespace
