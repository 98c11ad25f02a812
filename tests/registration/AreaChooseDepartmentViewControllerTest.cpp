/*
 * Drives the area department screen through the test harness. Each test queues the answer to the
 * department request before the screen opens, because opening sends that request at once; flush
 * then delivers the answer. The checks follow the data from the answer into two linked lists and a
 * search. A tapped department goes into the user defaults and pushes an area doctor list. A
 * refusal instead ends in an alert and empty lists.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/clients/StatisticsClient.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/TableView.h"
#include "registration/AreaChooseDepartmentViewController.h"
#include "registration/AreaChooseDoctorViewController.h"

#include <QLineEdit>

using namespace RegistrationTest;

namespace {

// Only checks that opening sent the request. The answer waits for the caller's flush, so the
// caller can still see the busy state.
AreaChooseDepartmentViewController *openAreaDepartments(ScreenHarness &h)
{
    auto *screen = new AreaChooseDepartmentViewController;
    openOverHome(h, screen);
    EXPECT_TRUE(h.waitForRequest(QStringLiteral("100510")));
    return screen;
}

} // namespace

TEST(AreaChooseDepartmentViewControllerTest, StandardDepartmentsInTwoListsLeadToTheirDoctors)
{
    ScreenHarness h;
    AreaDoctorListAnswers doctors(h);
    h.http.answerData(QStringLiteral("100510"), departmentsAnswer());
    AreaChooseDepartmentViewController *screen = openAreaDepartments(h);
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    // The request names no hospital: hosId goes out empty.
    EXPECT_EQ(h.http.last(QStringLiteral("100510")).args(), (QJsonObject{{"sysCode", "5830264"}, {"hosId", ""}}));
    EXPECT_EQ(screen->title(), QStringLiteral("选择科室"));
    EXPECT_EQ(ScreenHarness::rows(screen->tableView1()), (QStringList{"内科", "外科", "五官科"}));
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), (QStringList{"心血管内科", "呼吸内科"}));
    // This holds all five departments of the three groups, not only the two on show.
    EXPECT_EQ(screen->officesAllArray().size(), 5);

    // Row 1 of the first list is 外科, and the second list follows it. Choosing a group alone stores
    // nothing in the user defaults.
    ScreenHarness::tapRow(screen->tableView1(), 0, 1);
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), (QStringList{"普通外科", "ENT Night"}));
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectDeptId")).isUndefined());

    // The first department of 外科 is stored with its id 21 and its name before the doctor list is
    // pushed.
    ScreenHarness::tapRow(screen->tableView2(), 0, 0);
    h.flush();
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("21"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("普通外科"));
    auto *list = h.top<AreaChooseDoctorViewController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->fromTag(), AreaDoctorList::FromTag::AreaDepartment) << "opened with no road set";
}

TEST(AreaChooseDepartmentViewControllerTest, SearchIgnoresCaseAndLeadsOnLikeTheList)
{
    ScreenHarness h;
    AreaDoctorListAnswers doctors(h);
    h.http.answerData(QStringLiteral("100510"), departmentsAnswer());
    StatisticsClient::shared().clearRecords();
    AreaChooseDepartmentViewController *screen = openAreaDepartments(h);
    h.flush();
    // Matching ignores case: "ENT" finds both "ENT Night" and "耳鼻喉 ent 门诊". The results table
    // takes the first list's place.
    ScreenHarness::type(screen->searchBar(), QStringLiteral("ENT"));
    EXPECT_EQ(ScreenHarness::rows(screen->searchResultsTable()), (QStringList{"ENT Night", "耳鼻喉 ent 门诊"}));
    EXPECT_TRUE(screen->searchResultsTable()->isVisibleTo(screen));
    EXPECT_FALSE(screen->tableView1()->isVisibleTo(screen));
    // The search tap is recorded only while the statistics client is started, so the expectation
    // follows isStarted instead of being fixed to true.
    bool counted = false;
    for (const StatisticsClient::Record &record : StatisticsClient::shared().records())
        counted |= record.name == QStringLiteral("searchDepartmentButtonClick")
                   && record.label == QStringLiteral("科室搜索按钮的点击次数");
    EXPECT_EQ(counted, StatisticsClient::shared().isStarted());

    // Row 1 of the results is "耳鼻喉 ent 门诊". It is stored as id 31 and opens the doctor list, just
    // as a row of the lists would.
    ScreenHarness::tapRow(screen->searchResultsTable(), 0, 1);
    h.flush();
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("31"));
    EXPECT_NE(h.top<AreaChooseDoctorViewController>(), nullptr);
}

TEST(AreaChooseDepartmentViewControllerTest, ARefusalIsToldAndLeavesTheListsEmpty)
{
    ScreenHarness h;
    // A non-zero code is a refusal. The alert reads the display name and this messageOut, joined
    // by a bar in the harness's record.
    h.http.answer(QStringLiteral("100510"), QJsonObject{{"code", 1}, {"messageOut", "科室维护中"}});
    AreaChooseDepartmentViewController *screen = openAreaDepartments(h);
    h.flush();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|科室维护中"});
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_TRUE(ScreenHarness::rows(screen->tableView1()).isEmpty());
    // Closed so that a later check of the alerts starts from none.
    ScreenHarness::closeAlerts();
}
