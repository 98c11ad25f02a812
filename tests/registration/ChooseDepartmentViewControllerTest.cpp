/*
 * Drives the department screen through ScreenHarness, whose http object queues answers, hangs or
 * records requests by function code. Each test chooses a hospital, queues an answer for 100505 and
 * opens the screen over home. It then flushes so the answer arrives before checking the screen.
 * The tests cover the two lists: the groups, and the departments of the selected group. They also
 * cover what a department tap stores in user defaults and which screen follows for each fromTag
 * and ghRegType. Finally they check the name search, which is shown only for fromTag 4, and how a
 * refusal or an empty answer leaves the lists.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "registration/ChooseDepartmentViewController.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/HospitalOffice1TableViewCell.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/models/DoctorList.h"
#include "registration/models/RegistrationNote.h"

#include <QLabel>
#include <QLineEdit>

using namespace RegistrationTest;

namespace {

// The doctor lists a department opens ask and wait.
void holdDoctorLists(ScreenHarness &h)
{
    // Registration types 1 to 4 each have a doctor list code. Hanging all of them keeps any doctor
    // list opened by a department tap waiting, so no answer reaches it during the test.
    for (int ghRegType = 1; ghRegType <= 4; ++ghRegType)
        h.http.hang(DoctorList::funcode(ghRegType));
}

// Sets the road and the registration type before the screen is shown. It records a failure if the
// departments request 100505 never goes out, but returns the screen either way.
ChooseDepartmentViewController *openDepartments(ScreenHarness &h, int fromTag, int ghRegType = 0)
{
    auto *screen = new ChooseDepartmentViewController;
    screen->setFromTag(DepartmentChoice::FromTag(fromTag));
    screen->setGhRegType(ghRegType);
    openOverHome(h, screen);
    EXPECT_TRUE(h.waitForRequest(QStringLiteral("100505")));
    return screen;
}

} // namespace

TEST(ChooseDepartmentViewControllerTest, ShowsGroupsAndTheDepartmentsOfTheChosenGroup)
{
    ScreenHarness h;
    ScreenHarness::chooseHospital();
    h.http.answerData(QStringLiteral("100505"), departmentsAnswer());
    ChooseDepartmentViewController *screen = openDepartments(h, 2);
    // Still busy here because the queued answer is delivered only by flush.
    EXPECT_TRUE(ScreenHarness::busy(screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));

    // Sent with the chosen hospital and the installation's identifier.
    ASSERT_FALSE(DeviceIdentifier::withoutHyphens().isEmpty());
    // The arguments are compared as a whole object, so an extra or missing key fails the test.
    EXPECT_EQ(
        h.http.last(QStringLiteral("100505")).args(),
        (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"appImei", DeviceIdentifier::withoutHyphens()}}));
    EXPECT_EQ(screen->title(), QStringLiteral("选择科室"));
    EXPECT_EQ(screen->labelNowHospital()->text(), QStringLiteral("当前医院：甲医院"));
    EXPECT_TRUE(screen->labelNowHospital()->isVisibleTo(screen));
    EXPECT_FALSE(screen->searchBar()->isVisibleTo(screen));
    EXPECT_TRUE(screen->officesAllArray().isEmpty()) << "only the searchable road collects every department";

    // On load the first group is selected, so the second table already holds that group's
    // departments.
    EXPECT_EQ(ScreenHarness::rows(screen->tableView1()), (QStringList{"内科", "外科", "五官科"}));
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), (QStringList{"心血管内科", "呼吸内科"}));
    const QAbstractItemModel *groups = screen->tableView1()->model();
    EXPECT_TRUE(groups->index(0, 0).data(HospitalOffice1TableViewCell::SelectedRole).toBool());

    // A group tap shows its departments and stores nothing.
    ScreenHarness::tapRow(screen->tableView1(), 0, 1);
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), (QStringList{"普通外科", "ENT Night"}));
    // The selection moves: the first group loses its mark and the tapped one gains it.
    EXPECT_FALSE(groups->index(0, 0).data(HospitalOffice1TableViewCell::SelectedRole).toBool());
    EXPECT_TRUE(groups->index(1, 0).data(HospitalOffice1TableViewCell::SelectedRole).toBool());
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectDeptId")).isUndefined());
    EXPECT_EQ(h.topScreen(), screen);
}

TEST(ChooseDepartmentViewControllerTest, ADepartmentIsStoredAndLeadsOnByFromTag)
{
    struct Case
    {
        int fromTag;
        int ghRegType;
        const char *next;
        RegistrationNote::FromTag noteFromTag; // the notice's road
        int nextGhRegType;                     // the doctor list's registration type
    };
    // Only fromTag 4 goes straight to the doctor list, carrying its ghRegType. Every other road
    // reaches the notice, and only fromTag 3 hands it DepartmentRoadThree.
    const Case cases[] = {
        {0, 0, "RegistrationNoteViewController", RegistrationNote::FromTag::Unset, 0},
        {2, 0, "RegistrationNoteViewController", RegistrationNote::FromTag::Unset, 0},
        {3, 0, "RegistrationNoteViewController", RegistrationNote::FromTag::DepartmentRoadThree, 0},
        {4, 2, "ChooseDoctorViewController", RegistrationNote::FromTag::Unset, 2},
        {4, 4, "ChooseDoctorViewController", RegistrationNote::FromTag::Unset, 4},
        {7, 0, "RegistrationNoteViewController", RegistrationNote::FromTag::Unset, 0},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        // Hung before opening, so the fromTag 4 cases' doctor list request stays open.
        holdDoctorLists(h);
        ScreenHarness::chooseHospital();
        h.http.answerData(QStringLiteral("100505"), departmentsAnswer());
        ChooseDepartmentViewController *screen = openDepartments(h, c.fromTag, c.ghRegType);
        h.flush();
        // The second group, then its first department, "ENT Night", whose id is 22.
        ScreenHarness::tapRow(screen->tableView1(), 0, 1);
        ScreenHarness::tapRow(screen->tableView2(), 0, 1);
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("22")) << c.fromTag;
        EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("ENT Night"));
        // The next screen may arrive after the tap returns, so the test waits. ASSERT stops a case
        // that never leaves before topScreen is read.
        ASSERT_TRUE(h.waitUntil([&] { return h.topScreen() != screen; })) << c.fromTag;
        ASSERT_EQ(h.topScreen()->objectName(), QLatin1String(c.next)) << c.fromTag;
        // top<T>() gives null when the top screen is of another type, so only the check for the
        // screen reached runs.
        if (auto *note = h.top<RegistrationNoteViewController>()) {
            EXPECT_EQ(note->fromTag(), c.noteFromTag) << c.fromTag;
            EXPECT_EQ(note->fromSingleHosOrArea(), 1) << c.fromTag;
        }
        if (auto *doctors = h.top<ChooseDoctorViewController>()) {
            EXPECT_EQ(doctors->ghRegType(), c.nextGhRegType) << c.fromTag;
        }
    }
}

TEST(ChooseDepartmentViewControllerTest, SearchesByNameOnlyOnTheNoticeFirstRoad)
{
    struct Case
    {
        int fromTag;
        const char *text;
        QStringList found;
    };
    // Matching is on part of the name, with letters in any case. "眼科" matches nothing. On road 2
    // there is no search, so no results show.
    const Case cases[] = {
        {4, "内科", {"心血管内科", "呼吸内科"}},
        {4, "ENT", {"ENT Night", "耳鼻喉 ent 门诊"}}, // letters match whatever their case
        {4, "眼科", {}},
        {2, "内科", {}}, // no search on the region road
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        holdDoctorLists(h);
        ScreenHarness::chooseHospital();
        h.http.answerData(QStringLiteral("100505"), departmentsAnswer());
        ChooseDepartmentViewController *screen = openDepartments(h, c.fromTag, 3);
        h.flush();
        EXPECT_EQ(screen->searchBar()->isVisibleTo(screen), c.fromTag == 4);
        // Calls the handler directly rather than typing, so road 2, whose bar is hidden, is
        // exercised as well.
        screen->searchTextChanged(QString::fromUtf8(c.text));
        EXPECT_EQ(ScreenHarness::rows(screen->searchResultsTable()), c.found) << c.text;
        EXPECT_EQ(screen->searchResultsTable()->isVisibleTo(screen), c.fromTag == 4) << c.text;
        // On the searchable road, a search with no match shows the results table's empty state
        // rather than hiding the table.
        if (c.fromTag == 4 && c.found.isEmpty()) {
            EXPECT_TRUE(screen->searchResultsTable()->isEmptyStateShown());
        }
    }

    // A result tapped is stored and opens the doctor list like the same department in the list.
    ScreenHarness h;
    holdDoctorLists(h);
    ScreenHarness::chooseHospital();
    h.http.answerData(QStringLiteral("100505"), departmentsAnswer());
    ChooseDepartmentViewController *screen = openDepartments(h, 4, 3);
    h.flush();
    // Lower-case "ent" still finds both names. Row 1 of the results is "耳鼻喉 ent 门诊", with id 31.
    ScreenHarness::type(screen->searchBar(), QStringLiteral("ent"));
    ScreenHarness::tapRow(screen->searchResultsTable(), 0, 1);
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("31"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("耳鼻喉 ent 门诊"));
    ASSERT_TRUE(h.waitUntil([&] { return h.topScreen() != screen; }));
    auto *doctors = h.top<ChooseDoctorViewController>();
    ASSERT_NE(doctors, nullptr);
    // The doctor list receives the ghRegType this screen was opened with.
    EXPECT_EQ(doctors->ghRegType(), 3);
}

TEST(ChooseDepartmentViewControllerTest, ARefusalOrAnEmptyAnswerLeavesTheListsEmpty)
{
    {
        ScreenHarness h;
        ScreenHarness::chooseHospital();
        // Code 1 is a refusal. alerts() gives each alert as title|message, and the title is the
        // app's display name.
        h.http.answer(QStringLiteral("100505"), QJsonObject{{"code", 1}, {"messageOut", "医院维护中"}});
        ChooseDepartmentViewController *screen = openDepartments(h, 4, 1);
        h.flush();
        EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|医院维护中")});
        EXPECT_TRUE(ScreenHarness::rows(screen->tableView1()).isEmpty());
        EXPECT_FALSE(ScreenHarness::busy(screen));
    }
    // The two answers are an empty dataList and no dataList at all. Each leaves both tables empty
    // with no alert, and a search then finds nothing.
    for (const QJsonObject &answer : {QJsonObject{{"dataList", QJsonArray{}}}, QJsonObject{}}) {
        ScreenHarness h;
        ScreenHarness::chooseHospital();
        h.http.answerData(QStringLiteral("100505"), answer);
        ChooseDepartmentViewController *screen = openDepartments(h, 4, 1);
        h.flush();
        EXPECT_TRUE(ScreenHarness::rows(screen->tableView1()).isEmpty());
        EXPECT_TRUE(ScreenHarness::rows(screen->tableView2()).isEmpty());
        screen->searchTextChanged(QStringLiteral("科"));
        EXPECT_TRUE(screen->resultList().isEmpty());
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    }
}
