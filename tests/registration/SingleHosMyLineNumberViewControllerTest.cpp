/*
 * Drives SingleHosMyLineNumberViewController with a scripted HTTP client: "100801" answers the
 * patient's own numbers and "100802" the queues of the chosen hospital's departments. openQueue
 * stores the patient id, chooses a hospital and sets IF_SHOW_QUEUING as asked, then opens the
 * screen over a home screen. With the switch at "1", only the patient's numbers are asked for and
 * the segment control is hidden. Otherwise the departments are asked for first, then the patient's
 * numbers, and the two segments switch between the kept lists. The cases also cover
 * pull-to-refresh, a load that gets no answer and its reload, and a change of signed-in person
 * while the screen is out of sight.
 */
#include "RegistrationScreenTest.h"

#include "core/Session.h"
#include "core/SignOut.h"
#include "core/UserDefaultsUtils.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "registration/SingleHosMyLineNumberViewController.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace RegistrationTest;

namespace {

// One queue row with a fixed date, doctor and hospital; the department name is what the list shows
// for the row.
QJsonObject line(const char *dept, const char *curNo, const char *no)
{
    return {{"visitDate", "20261212"}, {"ampm", "1"},         {"curNo", curNo},      {"no", no},
            {"deptName", dept},        {"docName", "王建国"}, {"hosName", "甲医院"}, {"updateTime", "10:05"}};
}

QJsonObject lines(const QJsonArray &list)
{
    return {{"list", list}};
}

const QJsonObject kMine = lines({line("心血管内科", "A8", "A12")});
// Department rows carry an empty "no", having no number of the patient's own.
const QJsonObject kDepartments = lines({line("呼吸内科", "B3", ""), line("消化内科", "D11", "")});

SingleHosMyLineNumberViewController *openQueue(ScreenHarness &h, const char *showQueuing, bool chosen = true)
{
    // This psnId is what the request for the patient's numbers carries.
    UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
    if (chosen)
        ScreenHarness::chooseHospital();
    // nullptr leaves IF_SHOW_QUEUING unset, so a case can test an absent switch.
    if (showQueuing)
        ScreenHarness::setHospitalParameters({{QStringLiteral("IF_SHOW_QUEUING"), QString::fromUtf8(showQueuing)}});
    auto *screen = new SingleHosMyLineNumberViewController;
    // Set before opening; in only-mine mode the screen replaces it with 排队叫号.
    screen->setTitle(QStringLiteral("我的叫号"));
    openOverHome(h, screen);
    h.checkModel(screen->tableView());
    return screen;
}

void pullDown(TableView *table)
{
    QWidget *viewport = table->listView()->viewport();
    // Presses at (100,30), moves down in four 25-pixel steps and releases 100 pixels below, a drag
    // the table takes as a pull to refresh.
    const QPoint start(100, 30);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step) {
        // Each move is built by hand so it reports the left button as held.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(0, 25 * step), viewport->mapToGlobal(start), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(0, 100));
}

// A list that got no answer: the segments tapped after the first load, the
// list that "重新加载" must ask for again and the rows its answer shows.
struct QueueReloadCase
{
    // Names the instance for gtest and for PrintTo.
    const char *name;
    const char *showQueuing;
    // The funcode that fails to connect; the reload must ask for this one alone.
    const char *unanswered;
    // Segments tapped in order after the first load, to bring the failed list into view.
    QList<int> segmentsTapped;
    QStringList rows;
};

// Prints only the case name, so a failure message names the case instead of dumping the struct's
// bytes.
void PrintTo(const QueueReloadCase &c, std::ostream *out)
{
    *out << c.name;
}

class QueueReloadTest : public ::testing::TestWithParam<QueueReloadCase>
{
};

} // namespace

TEST(SingleHosMyLineNumberViewControllerTest, OnlyMineModeAsksForThePatientsNumbersAlone)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100801"), kMine);
    SingleHosMyLineNumberViewController *screen = openQueue(h, "1");
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100801")));
    // While the request is outstanding the screen reports busy; the flush delivers the answer and
    // clears it.
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_EQ(screen->title(), QStringLiteral("排队叫号"));
    EXPECT_TRUE(screen->segmentControl()->isHidden());
    EXPECT_EQ(h.http.funcodes(), QStringList{"100801"});
    // In this mode only the patient id and sysCode go out.
    EXPECT_EQ(h.http.last(QStringLiteral("100801")).args(), (QJsonObject{{"psnId", "880001"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(screen->selectedSegmentIndex(), 1);
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()), QStringList{"心血管内科"});
    EXPECT_TRUE(screen->labelNoMyNumbers()->isHidden());

    // An answer without a list is an empty list.
    ScreenHarness none;
    // An answer whose data lacks "list" reads as an empty list, so the no-numbers label shows.
    none.http.answerData(QStringLiteral("100801"), QJsonObject{{"other", 1}});
    SingleHosMyLineNumberViewController *empty = openQueue(none, "1");
    none.flush();
    EXPECT_TRUE(ScreenHarness::rows(empty->tableView()).isEmpty());
    EXPECT_FALSE(empty->labelNoMyNumbers()->isHidden());
}

TEST(SingleHosMyLineNumberViewControllerTest, BothListsModeAsksForTheDepartmentsFirstThenThePatients)
{
    // Every switch value other than "1", empty and absent included, gives both lists.
    for (const char *showQueuing : {"0", "2", "", static_cast<const char *>(nullptr)}) {
        for (bool departmentsFail : {false, true}) {
            ScreenHarness h;
            if (departmentsFail)
                h.http.answer(QStringLiteral("100802"), QJsonObject{{"code", 1}, {"messageOut", "暂无排队"}});
            else
                h.http.answerData(QStringLiteral("100802"), kDepartments);
            h.http.answerData(QStringLiteral("100801"), kMine);
            SingleHosMyLineNumberViewController *screen = openQueue(h, showQueuing);
            ASSERT_TRUE(h.waitForRequest(QStringLiteral("100801")));
            h.flush();
            const std::string label =
                std::string(showQueuing ? showQueuing : "absent") + (departmentsFail ? " failed" : "");
            EXPECT_EQ(h.http.funcodes(), (QStringList{"100802", "100801"})) << label;
            // The departments request carries the chosen hospital "1001" and an empty type.
            EXPECT_EQ(h.http.last(QStringLiteral("100802")).args(),
                      (QJsonObject{{"type", ""}, {"hosId", "1001"}, {"sysCode", "5830264"}}));
            EXPECT_FALSE(screen->segmentControl()->isHidden());
            EXPECT_EQ(screen->selectedSegmentIndex(), 0);
            EXPECT_FALSE(ScreenHarness::busy(screen));
            EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
            EXPECT_TRUE(h.toasts().isEmpty());
            EXPECT_EQ(ScreenHarness::rows(screen->tableView()),
                      departmentsFail ? QStringList() : (QStringList{"呼吸内科", "消化内科"}))
                << label;

            // The patient's numbers were kept: the other segment shows them without asking.
            ScreenHarness::tap(screen->segmentButton(1));
            h.flush();
            EXPECT_EQ(ScreenHarness::rows(screen->tableView()), QStringList{"心血管内科"});
            EXPECT_TRUE(screen->labelNoMyNumbers()->isHidden());
            EXPECT_EQ(h.http.funcodes().size(), 2);
        }
    }
}

TEST(SingleHosMyLineNumberViewControllerTest, PullAsksForTheShownSegmentAndAlwaysEnds)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100802"), kDepartments);
    h.http.answerData(QStringLiteral("100801"), kMine);
    SingleHosMyLineNumberViewController *screen = openQueue(h, "0");
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100801")));
    h.flush();

    // Segment 0: the departments again, with their new state.
    h.http.clearScript();
    // The pull on segment 0 gets one row, 呼吸内科 now at B4, which replaces the two shown.
    h.http.answerData(QStringLiteral("100802"), lines({line("呼吸内科", "B4", "")}));
    // Requests are cleared so that funcodes lists only what the pull sends.
    h.http.clearRequests();
    pullDown(screen->tableView());
    EXPECT_TRUE(screen->tableView()->isRefreshing());
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100802")));
    h.flush();
    EXPECT_EQ(h.http.funcodes(), QStringList{"100802"});
    EXPECT_FALSE(screen->tableView()->isRefreshing());
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()), QStringList{"呼吸内科"});

    // Segment 1: the patient's numbers; a refusal ends the control, keeps the
    // list and says so in a toast.
    ScreenHarness::tap(screen->segmentButton(1));
    h.http.clearScript();
    // On segment 1 a refusal shows its messageOut as a toast, not an alert, and the rows from
    // before the pull stay.
    h.http.answer(QStringLiteral("100801"), QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
    h.http.clearRequests();
    pullDown(screen->tableView());
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100801")));
    h.flush();
    EXPECT_EQ(h.http.funcodes(), QStringList{"100801"});
    EXPECT_FALSE(screen->tableView()->isRefreshing());
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_EQ(ScreenHarness::rows(screen->tableView()), QStringList{"心血管内科"});
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    EXPECT_EQ(h.toasts(), QStringList{"查询失败"});

    // A transport failure ends it too.
    h.http.clearScript();
    // After a transport failure the refresh still ends and the screen is not left busy.
    h.http.fail(QStringLiteral("100801"));
    pullDown(screen->tableView());
    h.flush();
    EXPECT_FALSE(screen->tableView()->isRefreshing());
    EXPECT_FALSE(ScreenHarness::busy(screen));
}

TEST(SingleHosMyLineNumberViewControllerTest, NoChosenHospitalHasNoDepartmentQueue)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100801"), kMine);
    // With no hospital chosen and the switch absent, only the patient's numbers are asked for. The
    // shown list stays empty under the no-numbers label, and a pull sends nothing yet still ends
    // the refresh.
    SingleHosMyLineNumberViewController *screen = openQueue(h, nullptr, false);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100801")));
    h.flush();
    EXPECT_EQ(h.http.funcodes(), QStringList{"100801"});
    EXPECT_TRUE(ScreenHarness::rows(screen->tableView()).isEmpty());
    EXPECT_FALSE(screen->labelNoMyNumbers()->isHidden());
    pullDown(screen->tableView());
    h.flush();
    EXPECT_FALSE(screen->tableView()->isRefreshing());
    EXPECT_EQ(h.http.funcodes(), QStringList{"100801"});
}

TEST_P(QueueReloadTest, AListWithoutAnAnswerSaysSoAndReloadAsksForThatList)
{
    const QueueReloadCase &c = GetParam();
    ScreenHarness h;
    // The list named by unanswered fails as a connection error; the other gets its normal answer.
    for (const auto &[code, answer] : {std::pair{"100801", kMine}, std::pair{"100802", kDepartments}}) {
        if (qstrcmp(code, c.unanswered) == 0)
            h.http.fail(QLatin1String(code), QtHttpClient::CannotConnectCode);
        else
            h.http.answerData(QLatin1String(code), answer);
    }
    SingleHosMyLineNumberViewController *screen = openQueue(h, c.showQueuing);
    h.flush();
    for (int segment : c.segmentsTapped) {
        ScreenHarness::tapInWindow(screen->segmentButton(segment));
        h.flush();
    }
    // Not "暂无叫号信息": nothing said the list is empty.
    TableView *table = screen->tableView();
    // The load-failed view takes the place of both the rows and the no-numbers label.
    ASSERT_TRUE(table->isLoadFailedShown());
    EXPECT_TRUE(screen->labelNoMyNumbers()->isHidden());
    EXPECT_TRUE(ScreenHarness::rows(table).isEmpty());

    // The service is back.
    h.http.clearScript();
    h.http.answerData(QStringLiteral("100801"), kMine);
    h.http.answerData(QStringLiteral("100802"), kDepartments);
    // Cleared so the check below sees only what the reload sends.
    h.http.clearRequests();
    ScreenHarness::tapInWindow(table->loadFailedView()->reloadButton());
    h.flush();
    // The reload asks for the failed list alone, not both lists.
    EXPECT_EQ(h.http.funcodes(), QStringList{QLatin1String(c.unanswered)});
    EXPECT_EQ(ScreenHarness::rows(table), c.rows);
    EXPECT_FALSE(table->isLoadFailedShown());
}

// The last argument names each instance after its case name; gtest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Lists, QueueReloadTest,
    ::testing::Values(QueueReloadCase{"OnlyMine", "1", "100801", {}, {"心血管内科"}},
                      QueueReloadCase{"MineAfterTheDepartments", "0", "100801", {1}, {"心血管内科"}},
                      QueueReloadCase{"DepartmentsAfterMine", "0", "100802", {1, 0}, {"呼吸内科", "消化内科"}}),
    [](const ::testing::TestParamInfo<QueueReloadCase> &info) { return std::string(info.param.name); });

// Left on 我的叫号 out of sight while one person signs out and another signs
// in, the queue asks for the new person's own numbers as the list it shows,
// says nothing of an empty list while they are on their way, and shows them.
TEST(SingleHosMyLineNumberViewControllerTest, TheNextPersonsNumbersFillTheSegmentLeftShown)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100802"), kDepartments);
    h.http.answerData(QStringLiteral("100801"), kMine);
    SingleHosMyLineNumberViewController *queue = openQueue(h, "0");
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100801")));
    h.flush();
    ScreenHarness::tapInWindow(queue->segmentButton(1));
    h.flush();
    ASSERT_EQ(ScreenHarness::rows(queue->tableView()), QStringList{"心血管内科"});

    // Out of sight, as a sign-out from the me tab leaves it.
    h.stack()->pushViewController(new ViewController, false);
    h.flush();
    SignOut::signOut();
    h.flush();
    h.http.clearScript();
    h.http.clearRequests();
    // The new person's numbers are held unanswered, so the case can look at the screen while they
    // are on their way.
    h.http.hang(QStringLiteral("100801"));
    h.http.answerData(QStringLiteral("100802"), kDepartments);
    // The new id is set before the pop, which brings the queue back into view and makes it ask
    // again.
    Session::setPsnId(QStringLiteral("880002"));
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    ASSERT_EQ(queue->selectedSegmentIndex(), 1);
    ASSERT_FALSE(h.http.funcodes().isEmpty());
    EXPECT_EQ(h.http.funcodes().first(), QStringLiteral("100801")) << "the segment shown is asked first";
    EXPECT_EQ(h.http.last(QStringLiteral("100801")).args().value("psnId").toString(), QStringLiteral("880002"));
    EXPECT_FALSE(queue->labelNoMyNumbers()->isVisible()) << "nothing is known while the numbers are on their way";
    EXPECT_TRUE(ScreenHarness::rows(queue->tableView()).isEmpty());

    // Releases the held request with a one-row answer for the new person.
    h.http.releaseHanging(QJsonObject{{"code", 0}, {"data", lines({line("眼科", "C2", "C5")})}});
    h.flush();
    EXPECT_EQ(ScreenHarness::rows(queue->tableView()), QStringList{"眼科"});
    // Segment 0 shows the departments asked for after the numbers, without a new request being
    // waited on.
    ScreenHarness::tapInWindow(queue->segmentButton(0));
    h.flush();
    EXPECT_EQ(ScreenHarness::rows(queue->tableView()), (QStringList{"呼吸内科", "消化内科"}))
        << "the departments' queues were asked behind";
}
