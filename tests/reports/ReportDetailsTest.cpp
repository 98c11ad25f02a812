/*
 * Drives the inspection and lab report detail screens through the ScreenHarness. Each test scripts
 * the service's answers on h.http, pushes a screen over a home screen with openOverHome, and waits
 * until the report request is sent. It then flushes the answers and reads the labels, the table
 * rows or the failure view. The fixture signs a patient in and picks a hospital first, and those
 * values come back in the request arguments the tests compare. The lab tests share labAnswer and
 * labRow, and one template checks that both screens show their note as plain text.
 */
#include "ReportsScreenTest.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableView.h"
#include "reports/HeadView.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/SectionHeadView.h"
#include "reports/TestReportsTableViewCell.h"
#include "reports/TestReportsViewController.h"
#include "reports/models/ReportsModels.h"
#include "support/FileOpenProbe.h"

#include <QLabel>
#include <QListView>

using namespace ReportsTest;

namespace {

// h is built before SetUp runs, so the sign-in and hospital choice are recorded in it before any
// screen is pushed.
class ReportDetails : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReportsModels::registerAll();
        // The first value returns as psnId in the note request and the second as patName in the
        // report request.
        ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
        // The hospital id returns as hosId in every request checked below.
        ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    }
    ScreenHarness h;
};

TEST_F(ReportDetails, InspectionReportIsAskedAgainAndShownWithItsNote)
{
    h.http.answerData("10040401", QJsonObject{{"content", "<p>检查报告仅供参考，<b>请以医生诊断为准</b>。</p>"}});
    // regTime has fourteen characters and repTime only seven, so the two time labels take
    // different paths.
    h.http.answerData("101002", QJsonObject{{"repId", "I1"},
                                            {"deptName", "放射科"},
                                            {"repName", "胸部CT平扫"},
                                            {"part", "胸部"},
                                            {"regTime", "20251201083000"},
                                            {"repTime", "2025120"},
                                            {"description", "双肺纹理清晰。"},
                                            {"diagnosis", "未见异常"}});
    auto *screen = new InspectionReportsViewController;
    // Only repId comes from the model; every other label is filled from the scripted answer.
    screen->setModel(JsonModelMapper::fromJson<CheckReportModel>(QJsonObject{{"repId", "I1"}}).value());
    screen->setBarCode("C001");
    screen->setCardNo("110101199001011234");
    openOverHome(h, screen);
    // waitForRequest returns once the request is out but before its answer is delivered, so the
    // screen must still read as busy; flush delivers the answers and clears it.
    ASSERT_TRUE(h.waitForRequest("101002"));
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_EQ(screen->title(), "检查报告");
    // actNumber is sent empty because it was never set, and appImei is the device identifier with
    // its hyphens taken out.
    EXPECT_EQ(h.http.last("101002").args(), (QJsonObject{{"repId", "I1"},
                                                         {"actNumber", ""},
                                                         {"barCode", "C001"},
                                                         {"hosId", "1001"},
                                                         {"appImei", DeviceIdentifier::withoutHyphens()},
                                                         {"sysCode", "5830264"},
                                                         {"patName", "张三"},
                                                         {"cardNo", "110101199001011234"}}));
    EXPECT_EQ(h.http.last("10040401").args(),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"typeFlag", "6"}, {"psnId", "P001"}}));
    const QStringList shown{screen->reportNumberLabel()->text(),  screen->reportOfficeLabel()->text(),
                            screen->reportItemsLabel()->text(),   screen->reportPartLabel()->text(),
                            screen->reportTimeinLabel()->text(),  screen->reportTimeoutLabel()->text(),
                            screen->reportDesLabel()->text(),     screen->reportDiagnoseLabel()->text(),
                            screen->reportSuggestLabel()->text(), screen->declareLabel()->text()};
    // The fourteen-character regTime shows as its first eight digits split by slashes, and the
    // seven-character repTime shows 未知. Description and diagnosis gain a four-space indent, and
    // the absent suggestion leaves only those four spaces.
    EXPECT_EQ(shown, (QStringList{"I1", "放射科", "胸部CT平扫", "胸部", "2025/12/01", "未知", "    双肺纹理清晰。",
                                  "    未见异常", "    ", "检查报告仅供参考，请以医生诊断为准。"}));
}

// Both requests fail with code -1. The labels stay empty, no alert is raised and the busy state is
// still cleared.
TEST_F(ReportDetails, InspectionFailureKeepsTheLabels)
{
    h.http.answer("101002", QJsonObject{{"code", "-1"}, {"messageOut", "无此报告"}});
    h.http.answer("10040401", QJsonObject{{"code", "-1"}, {"messageOut", "x"}});
    auto *screen = new InspectionReportsViewController;
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101002"));
    h.flush();
    EXPECT_EQ(screen->reportNumberLabel()->text(), "");
    EXPECT_EQ(screen->declareLabel()->text(), "");
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    EXPECT_FALSE(ScreenHarness::busy(screen));
}

// The answer holds two reports; the screen must show only the first one's four rows and drop the
// second report's single row.
QJsonObject labAnswer()
{
    // An empty range or flag is left out of the row rather than sent as an empty string, so the
    // cell's handling of a missing key is exercised.
    auto row = [](const char *name, const char *value, const char *range, const char *unit, const char *flag) {
        QJsonObject r{{"itemName", name}, {"itemVal", value}, {"itemUnits", unit}};
        if (*range)
            r.insert("normalVal", range);
        if (*flag)
            r.insert("flag", flag);
        return r;
    };
    return QJsonObject{
        {"specimen", "血液"},
        {"list", QJsonArray{QJsonObject{{"repName", "血常规"},
                                        {"list", QJsonArray{row("白细胞", "3.1", "4-10", "10^9/L", "2"),
                                                            row("红细胞", "8", "3.5-5.5", "10^12/L", "H"),
                                                            row("潜血", "阳性", "阴性", "", "Y"),
                                                            row("血小板", "200", "", "10^9/L", "")}}},
                            QJsonObject{{"repName", "第二份"}, {"list", QJsonArray{row("x", "1", "", "", "")}}}}}};
}

// The lab list's row of labAnswer's report: its name and specimen tell the
// answer, which names no report.
ReportListRow labRow(const char *repId, const QJsonObject &dates = {})
{
    QJsonObject row{{"repId", repId}, {"specimen", "血液"}, {"list", QJsonArray{QJsonObject{{"repName", "血常规"}}}}};
    for (auto it = dates.constBegin(); it != dates.constEnd(); ++it)
        row.insert(it.key(), it.value());
    // The row takes the report name and specimen from this object, since labAnswer's answer names
    // no report.
    return *ReportListRow::from(row);
}

TEST_F(ReportDetails, LabReportShowsTheFirstReportsRowsWithTheirFlags)
{
    h.http.answerData("10040401", QJsonObject{{"content", "<p>检验结果仅供参考。</p>"}});
    h.http.answerData("101004", labAnswer());
    auto *screen = new TestReportsViewController;
    screen->setInfoDic(labRow("L1", {{"regTime", "20251204080000"}, {"repTime", "2025120"}}));
    screen->setRepId("L1");
    screen->setBarCode("");
    screen->setCardNo("6222001");
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101004"));
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_EQ(screen->title(), "检验报告");
    EXPECT_EQ(h.http.last("101004").args(), (QJsonObject{{"repId", "L1"},
                                                         {"actNumber", ""},
                                                         {"barCode", ""},
                                                         {"hosId", "1001"},
                                                         {"appImei", DeviceIdentifier::withoutHyphens()},
                                                         {"sysCode", "5830264"},
                                                         {"patName", "张三"},
                                                         {"cardNo", "6222001"}}));
    EXPECT_EQ(h.http.last("10040401").args().value("typeFlag"), "7");
    EXPECT_EQ(screen->headView()->reportNameLabel()->text(), "血常规");
    EXPECT_EQ(screen->headView()->reportNumberLabel()->text(), "L1");
    EXPECT_EQ(screen->headView()->reportTimeinLabel()->text(), "2025/12/04");
    EXPECT_EQ(screen->headView()->reportTimeoutLabel()->text(), "") << "seven characters give an empty date";
    EXPECT_EQ(screen->declareLabel()->text(), "检验结果仅供参考。");

    const QAbstractItemModel *rows = screen->tableView()->model();
    // Four rows are the first report's rows; a fifth would mean the second report leaked in.
    ASSERT_EQ(rows->rowCount(), 4) << "only the first report is shown";
    QStringList shown;
    for (int i = 0; i < rows->rowCount(); ++i) {
        const QModelIndex index = rows->index(i, 0);
        // Each row is joined as name|result|range|unit, and the result goes through resultText so
        // the flag's arrow is part of what is compared.
        shown << QStringList{index.data(TestReportsTableViewCell::ItemNameRole).toString(),
                             TestReportsTableViewCell::resultText(
                                 index.data(TestReportsTableViewCell::ItemValRole).toString(),
                                 index.data(TestReportsTableViewCell::FlagRole).toString()),
                             index.data(TestReportsTableViewCell::NormalValRole).toString(),
                             index.data(TestReportsTableViewCell::ItemUnitsRole).toString()}
                     .join(u'|');
    }
    // Flag 2 adds ↓, H adds ↑ and Y adds nothing; a missing range and an empty unit both show 无.
    EXPECT_EQ(shown, (QStringList{"白细胞|3.1↓|4-10|10^9/L", "红细胞|8↑|3.5-5.5|10^12/L", "潜血|阳性|阴性|无",
                                  "血小板|200|无|10^9/L"}));
}

// The result rows and their headings keep clear of the screen's sides: a
// wide unit ends before the side margin.
TEST_F(ReportDetails, LabColumnsKeepTheSideMargins)
{
    h.http.answerData("101004", labAnswer());
    auto *screen = new TestReportsViewController;
    screen->setInfoDic(labRow("L1"));
    screen->setRepId("L1");
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101004"));
    h.flush();
    // The viewport is grabbed as an image so that drawn pixels can be checked, not just widget
    // geometry.
    QWidget *viewport = screen->tableView()->listView()->viewport();
    const QImage rows = viewport->grab().toImage();
    // The margin is the same 15 that TestReportsTableViewCell::columnsLeft reports.
    const int margin = 15;
    ASSERT_GT(rows.width(), 300);
    int inked = 0;
    for (int i = 0; i < 4; ++i) {
        // Each row's rectangle is clipped to the image so that pixelColor never reads outside it.
        const QRect row = screen->tableView()->rowRect(0, i).intersected(rows.rect());
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = 0; x < rows.width(); ++x) {
                // Any pixel with lightness under 200 counts as drawn text.
                const bool ink = rows.pixelColor(x, y).lightness() < 200;
                if (!ink)
                    continue;
                ++inked;
                EXPECT_TRUE(x >= margin && x < rows.width() - margin)
                    << "row " << i << " has text at x " << x << " of " << rows.width();
                // The scan stops at the first stray pixel so that one bad row yields one failure,
                // not one per pixel.
                if (x < margin || x >= rows.width() - margin)
                    return;
            }
        }
    }
    // Requiring drawn pixels keeps a blank grab from passing the margin check with nothing drawn.
    EXPECT_GT(inked, 100);
    const QList<QLabel *> headings = screen->sectionHeadView()->headings();
    // One heading for each of the four result columns.
    ASSERT_EQ(headings.size(), 4);
    for (QLabel *heading : headings) {
        EXPECT_GE(heading->geometry().left(), margin) << heading->text().toStdString();
        EXPECT_LE(heading->geometry().right(), screen->sectionHeadView()->width() - margin)
            << heading->text().toStdString();
    }
}

// An answer without a report of results is no lab report: the failure view
// says so, and its 重新加载 brings the report.
TEST_F(ReportDetails, LabReportWithoutReports)
{
    h.http.answerData("10040401", QJsonObject{{"content", "仅供参考"}});
    // An empty list of reports counts as no lab report at all.
    h.http.answerData("101004", QJsonObject{{"list", QJsonArray()}});
    auto *screen = new TestReportsViewController;
    screen->setInfoDic(labRow("L9"));
    screen->setRepId("L9");
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101004"));
    h.flush();
    // The failure view replaces any "暂无数据" alert, and the table stays empty.
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(screen->tableView()->model()->rowCount(), 0);
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());

    // The old script is cleared so that the reload gets the full answer rather than the empty one
    // again.
    h.http.clearScript();
    h.http.answerData("10040401", QJsonObject{{"content", "仅供参考"}});
    h.http.answerData("101004", labAnswer());
    ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
    h.flush();
    // A successful reload takes the failure view away and fills the header and rows.
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(screen->headView()->reportNameLabel()->text(), "血常规");
    EXPECT_EQ(screen->headView()->reportNumberLabel()->text(), "L9");
    EXPECT_GT(screen->tableView()->model()->rowCount(), 0);
}

// A refusal is no empty report: the failure view says the service's words,
// never "暂无数据", and its 重新加载 asks again.
TEST_F(ReportDetails, LabReportRefusalSaysTheRefusal)
{
    // Only the report request is scripted, as a refusal whose messageOut must reach the failure
    // view unchanged.
    h.http.answer("101004", QJsonObject{{"code", "-1"}, {"messageOut", "报告未审核"}});
    auto *screen = new TestReportsViewController;
    screen->setInfoDic(labRow("L9"));
    screen->setRepId("L9");
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101004"));
    h.flush();
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << "no 暂无数据";
    ASSERT_NE(screen->shownLoadFailedView(), nullptr);
    EXPECT_EQ(screen->shownLoadFailedView()->label()->text(), QStringLiteral("报告未审核"));
    EXPECT_EQ(screen->tableView()->model()->rowCount(), 0);
    EXPECT_FALSE(ScreenHarness::busy(screen));

    // Clearing the script and scripting a good answer shows that 重新加载 sends the request again.
    h.http.clearScript();
    h.http.answerData("10040401", QJsonObject{{"content", "仅供参考"}});
    h.http.answerData("101004", labAnswer());
    ScreenHarness::tapInWindow(screen->shownLoadFailedView()->reloadButton());
    h.flush();
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr);
    EXPECT_GT(screen->tableView()->model()->rowCount(), 0);
}

// A note that quotes markup as entities reads as markup once its HTML is
// taken apart; the label must still show it as characters.
template <typename Screen>
void expectNoteShownAsText()
{
    // A free function gets no fixture, so it builds its own harness and uses the default sign-in
    // and hospital.
    ScreenHarness h;
    ScreenHarness::signIn();
    ScreenHarness::chooseHospital();
    // The probe supplies the markup, its entity-quoted form and whether its file was opened; the
    // test expects that file never to be opened.
    FileOpenProbe probe;
    h.http.answerData("10040401", QJsonObject{{"content", probe.escapedMarkup() + "<p>仅供参考</p>"}});
    h.http.answerData("101004", labAnswer());
    // Both report answers are scripted, so whichever screen type runs finds its own request
    // answered.
    h.http.answerData("101002", QJsonObject{{"repId", "I1"}});
    auto *screen = new Screen;
    openOverHome(h, screen);
    // Both screens send the note request, so waiting for it suits either type.
    ASSERT_TRUE(h.waitForRequest("10040401"));
    h.flush();
    // A paint is forced so that any rich-text rendering of the label would have happened before
    // the probe is checked.
    h.window.grab();
    // The decoded entities show as literal characters, and the paragraph break becomes a newline
    // before the rest of the note.
    EXPECT_EQ(screen->declareLabel()->text(), probe.markup() + "\n仅供参考");
    EXPECT_EQ(screen->declareLabel()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(probe.opened());
}

TEST(ReportNotes, LabReportNoteShowsQuotedMarkupAsCharactersAndOpensNoFile)
{
    // Called here because these tests use no fixture, whose SetUp would otherwise call it.
    ReportsModels::registerAll();
    expectNoteShownAsText<TestReportsViewController>();
}

TEST(ReportNotes, InspectionReportNoteShowsQuotedMarkupAsCharactersAndOpensNoFile)
{
    ReportsModels::registerAll();
    expectNoteShownAsText<InspectionReportsViewController>();
}

} // namespace
