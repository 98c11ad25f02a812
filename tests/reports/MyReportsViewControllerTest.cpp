/*
 * Tests the "我的报告" screen, which lists inspection reports ("101001", segment 0) and lab reports
 * ("101003", segment 1). `inspection`, `lab` and `answer` build the scripted rows, and `list` sets
 * the screen's properties before it opens. Those properties become request arguments: startDateStr
 * and endDateStr go out as startDate and endDate. The tests follow the request, the grouping by
 * day, the opening of a detail screen and the segment switching. Further tests cover the lab-only
 * hospital mode, empty and failed answers, and the reload path.
 */
#include "ReportsScreenTest.h"

#include "platform/foundation/DeviceIdentifier.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "reports/InspectionReportsViewController.h"
#include "reports/MyReportsViewController.h"
#include "reports/TestReportsViewController.h"

#include <QLabel>
#include <QPushButton>

using namespace ReportsTest;

namespace {

// repTime is inserted only when given, so passing `QJsonValue::Undefined` yields a row without it,
// and that row lists under "未知".
QJsonObject inspection(const char *id, const char *name, const QJsonValue &repTime)
{
    QJsonObject row{{"repId", id}, {"repName", name}, {"actNumber", "A1"}, {"regTime", "20251201"}};
    if (!repTime.isUndefined())
        row.insert("repTime", repTime);
    return row;
}

// A lab row carries its name in the first entry of its nested list.
QJsonObject lab(const char *id, const char *name, const char *repTime)
{
    return QJsonObject{{"repId", id}, {"repTime", repTime}, {"list", QJsonArray{QJsonObject{{"repName", name}}}}};
}

QJsonObject answer(const QJsonArray &rows)
{
    return QJsonObject{{"list", rows}};
}

// Each entry is set as a property by name before the screen opens, so the values are in place for
// its first request.
MyReportsViewController *list(const QVariantMap &properties = {})
{
    auto *screen = new MyReportsViewController;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        screen->setProperty(it.key().toUtf8().constData(), it.value());
    return screen;
}

TEST(MyReportsViewController, InspectionReportsByDayNewestFirstUnknownLast)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    // Two reports share one day at different times, one falls on a later day, and one has no time.
    h.http.answerData(
        "101001",
        answer({inspection("I1", "胸部CT", "20251201083000"), inspection("I2", "腹部B超", QJsonValue::Undefined),
                inspection("I3", "头颅MRI", "20251202091500"), inspection("I4", "心电图", "20251201160000")}));
    auto *screen = list({{"cardNo", "110101199001011234"},
                         {"barCode", "C001"},
                         {"patName", "张三"},
                         {"startDateStr", "2025/11/07"},
                         {"endDateStr", "2025/12/06"}});
    openOverHome(h, screen);
    EXPECT_TRUE(h.waitForRequest("101001"));
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    // pageSize is sent as "1000", and appImei is the device identifier without hyphens.
    EXPECT_EQ(h.http.last("101001").args(), (QJsonObject{{"sysCode", "5830264"},
                                                         {"hosId", "1001"},
                                                         {"psnId", "P001"},
                                                         {"page", "1"},
                                                         {"pageSize", "1000"},
                                                         {"appImei", DeviceIdentifier::withoutHyphens()},
                                                         {"startDate", "2025/11/07"},
                                                         {"endDate", "2025/12/06"},
                                                         {"barCode", "C001"},
                                                         {"patName", "张三"},
                                                         {"cardNo", "110101199001011234"}}));
    EXPECT_EQ(screen->title(), "我的报告");
    EXPECT_TRUE(screen->topSegmentedControl()->isVisibleTo(screen));
    EXPECT_TRUE(screen->segmentButton(0)->isChecked());
    EXPECT_TRUE(screen->tableView()->isVisibleTo(screen));
    EXPECT_FALSE(screen->noDataImageView()->isVisibleTo(screen));
    // Days run newest first and the unknown group comes last; within a day the later time comes
    // first, so the 16:00 row precedes the 08:30 row.
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()),
              (QStringList{"#   2025/12/02", "头颅MRI", "#   2025/12/01", "心电图", "胸部CT", "#   未知", "腹部B超"}));

    // A row opens the inspection detail with the list's card and bar code.
    ScreenHarness::tapRow(screen->tableView(), 1, 1);
    h.flush();
    // Row 1 of section 1 is the 08:30 report on the earlier day, so the detail holds "I1", with
    // its regTime in slashes.
    auto *detail = h.top<InspectionReportsViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->model().repId, "I1");
    EXPECT_EQ(detail->model().regTime(), "2025/12/01");
    EXPECT_EQ(detail->property("barCode").toString(), "C001");
    EXPECT_EQ(detail->property("cardNo").toString(), "110101199001011234");
    // Opening the detail asks "101002" with the tapped report's id.
    EXPECT_EQ(h.http.last("101002").args().value("repId"), "I1");
}

TEST(MyReportsViewController, FromTheHealthTabEverythingUnsetGoesEmpty)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    h.http.answerData("101003", answer({lab("L1", "血常规", "20251205101010")}));
    // Starting with selectedIndex 1 asks for the lab kind first, and no hospital has been chosen.
    openOverHome(h, list({{"selectedIndex", 1}, {"cardNo", "6222001"}}));
    ASSERT_TRUE(h.waitForRequest("101003"));
    const QJsonObject args = h.http.last("101003").args();
    // Every unset value, hosId included, goes out as empty text rather than being left out.
    for (const char *key : {"startDate", "endDate", "barCode", "patName", "hosId"})
        EXPECT_EQ(args.value(key), QJsonValue(QString(""))) << key;
    EXPECT_EQ(args.value("cardNo"), "6222001");
    EXPECT_EQ(h.http.count("101001"), 0);
}

TEST(MyReportsViewController, LabOnlyHospitalsHideTheSegments)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    // With IF_SHOW_EXAMING set to "1" only lab reports are asked for, under the title "检验报告", and
    // the segment is 1 even though 0 was asked for.
    ScreenHarness::setHospitalParameters({{"IF_SHOW_EXAMING", "1"}});
    h.http.answerData("101003", answer({lab("L1", "血常规", "20251205101010"), lab("L2", "肝功能", "20251205111010")}));
    auto *screen = list({{"selectedIndex", 0}});
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101003"));
    h.flush();
    EXPECT_EQ(h.http.count("101001"), 0);
    EXPECT_EQ(screen->title(), "检验报告");
    EXPECT_FALSE(screen->topSegmentedControl()->isVisibleTo(screen));
    EXPECT_EQ(screen->selectedSegmentNumber(), 1);
    // Both lab rows fall on one day, so the 11:10 row comes before the 10:10 row.
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()), (QStringList{"#   2025/12/05", "肝功能", "血常规"}));

    // Row 1 of section 0 is the 10:10 row, which is "L1".
    ScreenHarness::tapRow(screen->tableView(), 0, 1);
    h.flush();
    auto *detail = h.top<TestReportsViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->property("repId").toString(), "L1");
    EXPECT_EQ(detail->infoDic().repId, "L1");
    EXPECT_EQ(detail->property("barCode").toString(), "") << "a missing bar code goes on as empty text";
}

TEST(MyReportsViewController, EverySwitchAsksAgainAndRowsBelongToTheirKind)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    h.http.answerData("101001", answer({inspection("I1", "胸部CT", "20251201083000")}));
    auto *screen = list();
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101001"));
    h.flush();

    // An empty detail answer is enough for the detail screen to open.
    h.http.answerData("101002", QJsonObject());
    ScreenHarness::tapRow(screen->tableView(), 0, 0);
    h.flush();
    ASSERT_TRUE(h.top<InspectionReportsViewController>());
    h.stack()->popViewControllerAnimated(false);
    h.flush();

    // While the lab answer is on its way no inspection stands under "检验报告", nor its picture.
    h.http.hang("101003");
    ScreenHarness::tap(screen->segmentButton(1));
    ASSERT_TRUE(h.waitForRequest("101003"));
    EXPECT_EQ(screen->selectedSegmentNumber(), 1);
    // The inspection rows are cleared at once, before the lab answer arrives.
    EXPECT_TRUE(ScreenHarness::rows(screen->tableView()).isEmpty());
    EXPECT_FALSE(screen->noDataImageView()->isVisibleTo(screen));
    // The held request is released as a connection failure before the next step.
    h.http.failEveryHanging(QtHttpClient::CannotConnectCode);
    h.flush();

    // An empty answer shows the kind's picture and hides the table.
    h.http.clearScript();
    h.http.answerData("101003", answer({}));
    ScreenHarness::tap(screen->segmentButton(1));
    h.flush();
    // Two lab requests, because each tap on a segment asks again.
    EXPECT_EQ(h.http.count("101003"), 2);
    EXPECT_FALSE(screen->tableView()->isVisibleTo(screen));
    EXPECT_TRUE(screen->noDataImageView()->isVisibleTo(screen));
    // Each kind has its own empty-state picture: "NoTestReport" for lab reports and
    // "NoCheckReport" for inspection reports.
    EXPECT_EQ(screen->noDataImageView()->property("pictureName").toString(), "NoTestReport");
    EXPECT_TRUE(screen->testReportArray().isEmpty());

    h.http.answerData("101001", answer({}));
    ScreenHarness::tap(screen->segmentButton(0));
    h.flush();
    EXPECT_EQ(h.http.count("101001"), 2) << "asked again although loaded before";
    EXPECT_EQ(screen->noDataImageView()->property("pictureName").toString(), "NoCheckReport");
}

TEST(MyReportsViewController, AFailedLoadChangesNothing)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    // The answer is a server code "-1" with a message, not a connection failure.
    h.http.answer("101001", QJsonObject{{"code", "-1"}, {"messageOut", "服务忙"}});
    auto *screen = list();
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101001"));
    h.flush();
    EXPECT_TRUE(ScreenHarness::rows(screen->tableView()).isEmpty());
    EXPECT_FALSE(screen->noDataImageView()->isVisibleTo(screen));
    // Neither an alert nor a toast is shown, so the message does not reach the user.
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    EXPECT_TRUE(h.toasts().isEmpty());
    EXPECT_FALSE(ScreenHarness::busy(screen));
}

} // namespace

namespace {

// Without an answer the table under the segments says so, the segments stay
// at hand, a kind answered before shows its rows again, and "重新加载" asks
// the kind that got no answer.
TEST(MyReportsViewController, AKindWithoutAnAnswerSaysSoUnderTheSegments)
{
    ScreenHarness h;
    ScreenHarness::signIn(QStringLiteral("P001"), QStringLiteral("张三"), QStringLiteral("110101199001011234"));
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    h.http.answerData("101001", answer({inspection("I1", "胸部CT", "20251201083000")}));
    // The lab failure is scripted but not asked yet, because the screen opens on segment 0.
    h.http.fail("101003", QtHttpClient::CannotConnectCode);
    auto *screen = list();
    openOverHome(h, screen);
    ASSERT_TRUE(h.waitForRequest("101001"));
    h.flush();
    const QStringList inspectionRows = ScreenHarness::rows(screen->tableView());
    ASSERT_TRUE(inspectionRows.contains(QStringLiteral("胸部CT")));

    h.http.clearScript();
    h.http.fail("101001", QtHttpClient::CannotConnectCode);
    h.http.fail("101003", QtHttpClient::CannotConnectCode);
    ScreenHarness::tapInWindow(screen->segmentButton(1));
    ASSERT_TRUE(h.waitForRequest("101003"));
    h.flush();
    // The failure shows inside the table, not as a screen-wide failure view, so the segment
    // buttons stay reachable.
    EXPECT_EQ(screen->shownLoadFailedView(), nullptr) << "the segments stay at hand";
    EXPECT_TRUE(screen->tableView()->isVisibleTo(screen));
    EXPECT_TRUE(screen->tableView()->isLoadFailedShown());
    EXPECT_FALSE(screen->noDataImageView()->isVisibleTo(screen));

    ScreenHarness::tapInWindow(screen->segmentButton(0));
    h.flush();
    // Going back to segment 0 shows the rows from the earlier answer, not a failure, even though
    // "101001" is now scripted to fail.
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()), inspectionRows) << "the rows answered before";
    EXPECT_FALSE(screen->tableView()->isLoadFailedShown());

    ScreenHarness::tapInWindow(screen->segmentButton(1));
    h.flush();
    ASSERT_TRUE(screen->tableView()->isLoadFailedShown());
    h.http.clearScript();
    // Recorded requests are cleared so that `funcodes` below holds only what the reload asked.
    h.http.clearRequests();
    h.http.answerData("101003", answer({lab("T1", "血常规", "20251203100000")}));
    ScreenHarness::tapInWindow(screen->tableView()->loadFailedView()->reloadButton());
    ASSERT_TRUE(h.waitForRequest("101003"));
    h.flush();
    // Reload asks only the lab kind that failed.
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("101001")));
    EXPECT_FALSE(screen->tableView()->isLoadFailedShown());
    EXPECT_TRUE(ScreenHarness::rows(screen->tableView()).contains(QStringLiteral("血常规")));
}

} // namespace
