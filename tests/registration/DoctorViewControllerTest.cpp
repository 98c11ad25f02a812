/*
 * Drives the doctor screen through a scripted HTTP client inside a screen harness, and checks what
 * the screen asks for, what it shows and where it leads. Helpers build schedule answers, sign a
 * user in by storing a person id, and open the screen over home after a hospital and department
 * are chosen. A test scripts answers by function code, opens the screen and flushes the harness so
 * the answers arrive. It then inspects widgets, sent arguments, alerts and the pushed or presented
 * screen. A parameterized suite covers how hospital parameters and the registration type choose
 * the screen that an open schedule leads to.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RemoteImageView.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebView.h"
#include "registration/ChooseRegistrationNumViewController.h"
#include "registration/ChooseRegistrationTimeViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/InfoViewController.h"
#include "registration/models/ScheduleRules.h"
#include "registration/SchTableViewCell.h"
#include "support/FakeWebPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

using namespace RegistrationTest;

namespace {

// Builds one schedule with fixed fields and lets `extra` add keys or replace them, so a case
// states only what differs from the default schedule.
QJsonObject doctorSchedule(const char *schId, const char *state, QJsonObject extra = {})
{
    QJsonObject sch{
        {"schId", schId},         {"schDate", "2016/05/12"}, {"ampm", "1"},       {"schState", state},
        {"schStateName", "预约"}, {"categor", "2"},          {"deptId", "10011"}, {"deptName", "心血管内科"},
        {"docId", "D1"},          {"docName", "王建国"},     {"regFee", "5"},     {"fee", "0.5"}};
    // QJsonObject::insert replaces an existing key. For example, {"schStateName", "约满"} overrides
    // the default "预约" instead of adding a second entry.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        sch.insert(it.key(), it.value());
    return sch;
}

// The three schedules are: P1 with state "0", which the other tests tap as the open one; P2 with
// state "1", shown as full; and P3, whose half-day code "7" and compact date "20160514" test how
// the rows are labelled.
QJsonObject schedulesAnswer()
{
    return QJsonObject{
        {"dataList", QJsonArray{doctorSchedule("P1", "0"), doctorSchedule("P2", "1", {{"schStateName", "约满"}}),
                                doctorSchedule("P3", "3", {{"ampm", "7"}, {"schDate", "20160514"}})}}};
}

// Storing a person id under "psnId" is all that counts as signed in here. The same id comes back
// as the psnId argument, and without it taps present the sign-in screen instead.
void doctorSignIn()
{
    UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
}

// The hospital and department are chosen before the screen is created. The department id then
// appears as deptId in the schedule request, and its name replaces any stored department name once
// the screen has loaded.
DoctorViewController *openDoctor(ScreenHarness &h, int ghRegType, const QString &docId = QStringLiteral("D1"),
                                 const QString &docName = QStringLiteral("王建国"))
{
    ScreenHarness::chooseHospital();
    chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
    auto *doctor = new DoctorViewController;
    doctor->setDocId(docId);
    doctor->setDocName(docName);
    doctor->setGhRegType(ghRegType);
    // Nothing is requested until the screen appears, because the requests are sent on each
    // appearance.
    openOverHome(h, doctor);
    return doctor;
}

// Taps the centre of the row's button rather than the row. A tap elsewhere in the row does
// nothing, so the button rect must come from SchTableViewCell::btnRect for the same row rect.
void tapSchedule(DoctorViewController *doctor, int row)
{
    const QRect rect = doctor->schTableView()->rowRect(0, row);
    tapAt(doctor->schTableView(), SchTableViewCell::btnRect(rect).center());
}

} // namespace

// The schedule request's code depends on the registration type, or on a set schedule id. It is
// always followed by the doctor request, and each carries the common fields plus the case's own.
TEST(DoctorViewControllerTest, AsksForTheSchedulesOfTheRegistrationTypeThenTheDoctor)
{
    // A null schId or categor means its setter is never called. `own` holds only the arguments
    // expected on top of the common ones.
    struct Case
    {
        int ghRegType;
        const char *schId;
        const char *categor;
        const char *funcode;
        QJsonObject own;
    };
    // The categor cases show that an empty categor is still sent as "" for type 4, not dropped.
    // With a schedule id set, schId and resType replace docId under a different code.
    const Case cases[] = {
        {1, nullptr, nullptr, "10070201", {{"docId", "D1"}}},
        {2, nullptr, "2", "10070401", {{"docId", "D1"}, {"categor", "2"}}},
        {3, nullptr, nullptr, "10070601", {{"docId", "D1"}}},
        {4, nullptr, "", "10071701", {{"docId", "D1"}, {"categor", ""}}},
        {2, "G7", nullptr, "100707", {{"schId", "G7"}, {"resType", "2"}}},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        doctorSignIn();
        h.http.answerData(QString::fromUtf8(c.funcode), schedulesAnswer());
        h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}, {"docName", "王建国"}});
        ScreenHarness::chooseHospital();
        chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
        auto *doctor = new DoctorViewController;
        doctor->setDocId(QStringLiteral("D1"));
        doctor->setGhRegType(c.ghRegType);
        if (c.schId)
            doctor->setSchId(QString::fromUtf8(c.schId));
        if (c.categor)
            doctor->setCategor(QString::fromUtf8(c.categor));
        openOverHome(h, doctor);
        // Waiting before the flush catches the request while it is still outstanding, so the busy
        // cover can be seen before the answer clears it.
        ASSERT_TRUE(h.waitForRequest(QString::fromUtf8(c.funcode))) << c.funcode;
        EXPECT_TRUE(ScreenHarness::busy(doctor));
        h.flush();
        EXPECT_FALSE(ScreenHarness::busy(doctor));
        // The exact list checks the order, schedules first and doctor second, and also that no
        // other request was sent.
        EXPECT_EQ(h.http.funcodes(), (QStringList{QString::fromUtf8(c.funcode), QStringLiteral("100507")}));
        // These are the fields every schedule request carries, whatever the type. The case's own
        // keys are inserted on top of them.
        QJsonObject args{{"sysCode", "5830264"}, {"deptId", "10011"}, {"hosId", "1001"}};
        for (auto it = c.own.begin(); it != c.own.end(); ++it)
            args.insert(it.key(), it.value());
        // The whole object is compared, so an extra or missing argument fails the case just as a
        // wrong value would.
        EXPECT_EQ(h.http.last(QString::fromUtf8(c.funcode)).args(), args) << c.funcode;
        EXPECT_EQ(h.http.last(QStringLiteral("100507")).args(),
                  (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"docId", "D1"}, {"psnId", "880001"}}));
        EXPECT_EQ(doctor->title(), QStringLiteral("预约医生"));
    }
}

// The screen's department id falls back to the stored department when none is set.
TEST(DoctorViewControllerTest, TheDepartmentIsTheSetOneElseTheStoredOne)
{
    ScreenHarness h;
    DoctorViewController *doctor = openDoctor(h, 1);
    // Nothing has been set yet, so this value comes from the department stored by
    // chooseDepartment.
    EXPECT_EQ(doctor->deptId(), QStringLiteral("10011"));
    doctor->setDeptId(QStringLiteral("20011"));
    EXPECT_EQ(doctor->deptId(), QStringLiteral("20011"));
    UserDefaultsUtils::removeValueWithKey(QStringLiteral("selectDeptId"));
    // With the stored key removed, a null id still yields an empty, non-null string. The last
    // assertion checks exactly that.
    doctor->setDeptId(QString());
    EXPECT_EQ(doctor->deptId(), QStringLiteral(""));
    EXPECT_FALSE(doctor->deptId().isNull());
}

TEST(DoctorViewControllerTest, ShowsTheSchedulesUnderTheDepartmentOrSaysThereAreNone)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answer(QStringLiteral("100507"), QJsonObject{{"code", 1}});
    // A stale stored name is planted first, to show that loading overwrites it with the opened
    // department's name.
    UserDefaultsUtils::saveValue(QStringLiteral("旧科室"), QStringLiteral("selectDeptName"));
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("心血管内科"));
    // The header row comes first, then one row per schedule. Both slash and compact dates come out
    // as yyyy-MM-dd with a weekday. Half-day "1" reads 上午, while "7" adds nothing after the
    // weekday.
    EXPECT_EQ(ScreenHarness::rows(doctor->schTableView()),
              (QStringList{"# 心血管内科", "2016-05-12 周四 上午", "2016-05-12 周四 上午", "2016-05-14 周六 "}));
    // Row 1 is P2. Its button title comes from schStateName, and its look comes from state "1".
    const QModelIndex full = doctor->schTableView()->model()->indexOf(0, 1);
    EXPECT_EQ(full.data(SchTableViewCell::ButtonTitleRole).toString(), QStringLiteral("约满"));
    EXPECT_EQ(ScheduleRules::ButtonLook(full.data(SchTableViewCell::ButtonLookRole).toInt()),
              ScheduleRules::ButtonLook::Full);
    EXPECT_TRUE(doctor->schTableView()->isVisibleTo(doctor));
    EXPECT_FALSE(doctor->noScheduleView()->isVisibleTo(doctor));
    // A failed doctor information gives the button no action yet.
    EXPECT_EQ(doctor->collectAction(), DoctorViewController::CollectAction::None);

    // An empty dataList and an answer with no data at all both mean "no schedules". The empty view
    // replaces the table, and no alert appears.
    const QJsonObject empties[] = {QJsonObject{{"code", 0}, {"data", QJsonObject{{"dataList", QJsonArray{}}}}},
                                   QJsonObject{{"code", 0}}};
    for (const QJsonObject &answer : empties) {
        ScreenHarness none;
        none.http.answer(QStringLiteral("10070201"), answer);
        DoctorViewController *empty = openDoctor(none, 1);
        none.flush();
        EXPECT_FALSE(empty->schTableView()->isVisibleTo(empty));
        EXPECT_TRUE(empty->noScheduleView()->isVisibleTo(empty));
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    }

    // An answer that says nothing ({} where the schedules were asked) is not
    // known: never "none", but its failure view with "重新加载".
    {
        // The data object is present but has no dataList, which is not the same as the empty list
        // above.
        ScreenHarness unknown;
        unknown.http.answer(QStringLiteral("10070201"), QJsonObject{{"code", 0}, {"data", QJsonObject{}}});
        DoctorViewController *notKnown = openDoctor(unknown, 1);
        unknown.flush();
        EXPECT_FALSE(notKnown->noScheduleView()->isVisibleTo(notKnown));
        ASSERT_NE(notKnown->shownLoadFailedView(), nullptr);
        EXPECT_NE(notKnown->shownLoadFailedView()->reloadButton(), nullptr);
    }

    // A refusal is no doctor without schedules: the screen says it, with "重新加载".
    ScreenHarness refused;
    // The refusal's messageOut becomes the failure view's label. The doctor request is answered
    // normally, so only the schedules failed.
    refused.http.answer(QStringLiteral("10070201"), QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
    refused.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    DoctorViewController *refusedDoctor = openDoctor(refused, 1);
    refused.flush();
    EXPECT_FALSE(refusedDoctor->noScheduleView()->isVisibleTo(refusedDoctor));
    ASSERT_NE(refusedDoctor->shownLoadFailedView(), nullptr);
    EXPECT_EQ(refusedDoctor->shownLoadFailedView()->label()->text(), QStringLiteral("查询失败"));
    // The script is cleared so that the reload meets successful answers. The tap must remove the
    // failure view and fill the table again.
    refused.http.clearScript();
    refused.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    refused.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    ScreenHarness::tapInWindow(refusedDoctor->shownLoadFailedView()->reloadButton());
    refused.flush();
    EXPECT_EQ(refusedDoctor->shownLoadFailedView(), nullptr);
    EXPECT_TRUE(refusedDoctor->schTableView()->isVisibleTo(refusedDoctor));
    EXPECT_FALSE(ScreenHarness::rows(refusedDoctor->schTableView()).isEmpty());
}

// Pushing another screen and popping back makes the doctor screen appear a second time, so each
// request is counted twice. The pop must also leave the doctor screen on top.
TEST(DoctorViewControllerTest, AsksAgainOnEveryAppearance)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    // Any plain screen will do; it only hides the doctor screen for one appearance.
    auto *over = new ViewController;
    h.stack()->pushViewController(over, false);
    h.flush();
    h.stack()->popViewControllerAnimated(false);
    h.flush();
    EXPECT_EQ(h.http.funcodes().count(QStringLiteral("10070201")), 2);
    EXPECT_EQ(h.http.funcodes().count(QStringLiteral("100507")), 2);
    EXPECT_EQ(h.topScreen(), doctor);
}

// The favourite button's action comes from isCollect. Missing or "1" gives Add, "2" gives None,
// and both "0" and a non-numeric "abc" give Remove.
TEST(DoctorViewControllerTest, ShowsTheDoctorInformationAndItsFavouriteState)
{
    struct Case
    {
        QJsonValue isCollect;
        DoctorViewController::CollectAction action;
    };
    const Case cases[] = {{QJsonValue::Undefined, DoctorViewController::CollectAction::Add},
                          {"1", DoctorViewController::CollectAction::Add},
                          {"0", DoctorViewController::CollectAction::Remove},
                          {"abc", DoctorViewController::CollectAction::Remove},
                          {"2", DoctorViewController::CollectAction::None}};
    for (const Case &c : cases) {
        ScreenHarness h;
        QJsonObject info{{"docId", "D1"},
                         {"docName", "王建国"},
                         {"docSex", "不详"},
                         {"docTitle", "主任医师"},
                         {"docPhoto", "http://127.0.0.1:9/d1.png"}};
        // The Undefined case leaves the key out entirely, rather than sending null.
        if (!c.isCollect.isUndefined())
            info.insert(QStringLiteral("isCollect"), c.isCollect);
        h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
        h.http.answerData(QStringLiteral("100507"), info);
        DoctorViewController *doctor = openDoctor(h, 1, QStringLiteral("D1"), QStringLiteral("王医生"));
        // Before the flush, the label shows the name given to the screen. After the flush, the
        // answer's name replaces it.
        EXPECT_EQ(doctor->docNameLabel()->text(), QStringLiteral("王医生"));
        EXPECT_EQ(doctor->hospitalLabel()->text(), QStringLiteral("甲医院"));
        h.flush();
        EXPECT_EQ(doctor->collectAction(), c.action);
        EXPECT_EQ(doctor->docNameLabel()->text(), QStringLiteral("王建国"));
        // A sex of "不详" is shown as an empty label, not as the text itself.
        EXPECT_EQ(doctor->docSexLabel()->text(), QStringLiteral(""));
        EXPECT_EQ(doctor->docJobLabel()->text(), QStringLiteral("主任医师"));
        EXPECT_EQ(doctor->docImageView()->imageAddress(), QStringLiteral("http://127.0.0.1:9/d1.png"));
        EXPECT_TRUE(doctor->collectBtn()->isVisibleTo(doctor));
    }
}

// The button is hidden when IF_COLLECT is "1", when the name is exactly "普通门诊", or when isExperts
// is "1". A partial name such as "普" and empty parameters keep it shown.
TEST(DoctorViewControllerTest, TheFavouriteButtonIsHiddenForOrdinaryClinicsExpertsOrByTheHospital)
{
    struct Case
    {
        const char *ifCollect;
        const char *docName;
        const char *isExperts;
        bool shown;
    };
    const Case cases[] = {{"0", "王建国", "0", true}, {"1", "王建国", "0", false}, {"0", "普通门诊", "0", false},
                          {"0", "普", "0", true},     {"0", "王建国", "1", false}, {"", "王建国", "", true}};
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"IF_COLLECT", c.ifCollect}});
        h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
        h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}, {"isExperts", c.isExperts}});
        DoctorViewController *doctor = openDoctor(h, 1, QStringLiteral("D1"), QString::fromUtf8(c.docName));
        h.flush();
        EXPECT_EQ(doctor->collectBtn()->isVisibleTo(doctor), c.shown) << c.ifCollect << c.docName << c.isExperts;
    }
}

// Adding and then removing a favourite flip the action between Remove and Add, and the action
// changes only when the server accepts.
TEST(DoctorViewControllerTest, TheFavouriteButtonAddsAndRemovesTheDoctor)
{
    ScreenHarness h;
    doctorSignIn();
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}, {"isCollect", "1"}});
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    ASSERT_EQ(doctor->collectAction(), DoctorViewController::CollectAction::Add);

    // Hanging the add request keeps it pending, so the busy cover and the sent arguments can be
    // checked before the answer is released.
    h.http.hang(QStringLiteral("100601"));
    ScreenHarness::tap(doctor->collectBtn());
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100601")));
    EXPECT_TRUE(ScreenHarness::busy(doctor));
    EXPECT_EQ(
        h.http.last(QStringLiteral("100601")).args(),
        (QJsonObject{{"sysCode", "5830264"}, {"psnId", "880001"}, {"collectType", "2"}, {"collectContent", "D1"}}));
    // A successful answer with empty data is enough to turn the button into Remove.
    h.http.releaseHanging(QJsonObject{{"code", 0}, {"data", QJsonObject{}}});
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(doctor));
    EXPECT_EQ(doctor->collectAction(), DoctorViewController::CollectAction::Remove);

    // A refused removal leaves the doctor a favourite.
    h.http.answer(QStringLiteral("100604"), QJsonObject{{"code", 1}, {"messageOut", "失败"}});
    ScreenHarness::tap(doctor->collectBtn());
    h.flush();
    // The removal carries collectId alongside the same type and content as the add, with the
    // doctor id as the content.
    EXPECT_EQ(h.http.last(QStringLiteral("100604")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                         {"psnId", "880001"},
                                                                         {"collectId", "2"},
                                                                         {"collectType", "2"},
                                                                         {"collectContent", "D1"}}));
    EXPECT_EQ(doctor->collectAction(), DoctorViewController::CollectAction::Remove);
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    // The refused answer is cleared first so that the next tap meets the accepted one.
    h.http.clearScript();
    h.http.answerData(QStringLiteral("100604"), QJsonObject{});
    ScreenHarness::tap(doctor->collectBtn());
    h.flush();
    EXPECT_EQ(doctor->collectAction(), DoctorViewController::CollectAction::Add);
}

// A favourite needs a signed-in user and a doctor id.
TEST(DoctorViewControllerTest, AFavouriteNeedsASignedInUserAndADoctor)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    // No person id has been stored, so the tap presents the sign-in screen and sends nothing.
    ScreenHarness::tap(doctor->collectBtn());
    h.flush();
    ASSERT_NE(h.presentedRoot(), nullptr);
    EXPECT_EQ(h.presentedRoot()->objectName(), QStringLiteral("NewLoginViewController"));
    EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("100601")));

    // Without a doctor id nothing is asked about the doctor, and a favourite cannot be kept.
    ScreenHarness noDoctor;
    doctorSignIn();
    noDoctor.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    // With a null doctor id, only the schedule request is sent and nothing keeps the screen busy.
    // The action still reads Add, yet the tap only alerts and sends no request.
    DoctorViewController *nobody = openDoctor(noDoctor, 1, QString());
    noDoctor.flush();
    EXPECT_EQ(noDoctor.http.funcodes(), QStringList{QStringLiteral("10070201")});
    EXPECT_FALSE(ScreenHarness::busy(nobody));
    EXPECT_EQ(nobody->collectAction(), DoctorViewController::CollectAction::Add);
    ScreenHarness::tap(nobody->collectBtn());
    noDoctor.flush();
    // The single alert pairs the app's display name with the refusal text.
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|当前用户不能关注")});
    EXPECT_EQ(noDoctor.http.funcodes(), QStringList{QStringLiteral("10070201")});
}

// One routing case. `name` also becomes the suffix of the generated test's name.
struct DispatchCase
{
    const char *name;
    QList<QPair<QString, QString>> parameters; // rows of the chosen hospital; empty: no table
    int ghRegType;
    const char *opens; // class name of the screen pushed, "" when nothing happens
};

class DoctorDispatchTest : public testing::TestWithParam<DispatchCase>
{
};

TEST_P(DoctorDispatchTest, AnOpenScheduleLeadsWhereTheTimeSharingTypeSays)
{
    // Each case uses its own harness, and only cases with rows install a hospital table, so
    // "NoTable" runs with none.
    const DispatchCase &c = GetParam();
    ScreenHarness h;
    doctorSignIn();
    if (!c.parameters.isEmpty())
        ScreenHarness::setHospitalParameters(c.parameters);
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    // Type 2 cases ask for schedules under a different code, so both codes are scripted.
    h.http.answerData(QStringLiteral("10070401"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    // These requests are left hanging so that whatever the pushed screen asks for stays pending
    // while the test inspects it.
    h.http.hang(QStringLiteral("100708"));
    h.http.hang(QStringLiteral("100203"));
    h.http.hang(QStringLiteral("10040401"));
    DoctorViewController *doctor = openDoctor(h, c.ghRegType);
    h.flush();
    tapSchedule(doctor, 0);
    h.flush();
    const QString opens = QString::fromUtf8(c.opens);
    // An empty target means the tap must leave the doctor screen on top.
    if (opens.isEmpty()) {
        EXPECT_EQ(h.topScreen(), doctor);
        return;
    }
    ASSERT_EQ(h.topScreen()->objectName(), opens);
    // Row 0 shows the first schedule of the model, so that schedule is what the next screen must
    // receive.
    const SingleSch expected = doctor->schModel()->dataList.first();
    if (auto *info = qobject_cast<InfoViewController *>(h.topScreen())) {
        EXPECT_EQ(info->sch(), expected);
        EXPECT_EQ(info->ghRegType(), c.ghRegType);
        // Reaching the information screen straight from the doctor screen passes no number choice.
        EXPECT_FALSE(info->numberDic().has_value());
    } else if (auto *grid = qobject_cast<ChooseRegistrationNumViewController *>(h.topScreen())) {
        EXPECT_EQ(grid->sch(), expected);
        EXPECT_EQ(grid->ghRegType(), c.ghRegType);
    } else if (auto *list = qobject_cast<ChooseRegistrationTimeViewController *>(h.topScreen())) {
        EXPECT_EQ(list->sch(), expected);
        EXPECT_EQ(list->ghRegType(), c.ghRegType);
    }
}

// Type "3" leads to the time list, and DAY_PARTING_N_REGISTER "1" skips the list. Type "2" leads
// to the grid, which DAY_PARTING_TODAY_REG "1" skips only for registration type 2. Type "1" leads
// straight to the information screen. "0" or a missing key leads nowhere, although no table at all
// still leads to the information screen.
INSTANTIATE_TEST_SUITE_P(
    Types, DoctorDispatchTest,
    testing::Values(DispatchCase{"NoTable", {}, 1, "InfoViewController"},
                    DispatchCase{
                        "List", {{"HOS_GH_TIME_SHARING_TYPE", "3"}}, 1, "ChooseRegistrationTimeViewController"},
                    DispatchCase{"ListSkipped",
                                 {{"HOS_GH_TIME_SHARING_TYPE", "3"}, {"DAY_PARTING_N_REGISTER", "1"}},
                                 1,
                                 "InfoViewController"},
                    DispatchCase{"Grid", {{"HOS_GH_TIME_SHARING_TYPE", "2"}}, 1, "ChooseRegistrationNumViewController"},
                    DispatchCase{"GridSameDaySkipped",
                                 {{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"DAY_PARTING_TODAY_REG", "1"}},
                                 2,
                                 "InfoViewController"},
                    DispatchCase{"GridSameDayShown",
                                 {{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"DAY_PARTING_TODAY_REG", "0"}},
                                 2,
                                 "ChooseRegistrationNumViewController"},
                    DispatchCase{"OtherTypesParameterDoesNotSkip",
                                 {{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"DAY_PARTING_TODAY_REG", "1"}},
                                 1,
                                 "ChooseRegistrationNumViewController"},
                    DispatchCase{"Straight", {{"HOS_GH_TIME_SHARING_TYPE", "1"}}, 1, "InfoViewController"},
                    DispatchCase{"Zero", {{"HOS_GH_TIME_SHARING_TYPE", "0"}}, 1, ""},
                    DispatchCase{"Missing", {{"IF_COLLECT", "0"}}, 1, ""}),
    [](const testing::TestParamInfo<DispatchCase> &info) { return std::string(info.param.name); });

// The hospital table is stored as rows keyed by hosId. The row whose hosId matches the chosen
// hospital decides the time sharing type.
TEST(DoctorViewControllerTest, TheChosenHospitalsOwnRowDecidesTheTimeSharingType)
{
    ScreenHarness h;
    doctorSignIn();
    auto row = [](const char *hosId, const char *value) {
        return QJsonObject{{"hosId", hosId}, {"paramCode", "HOS_GH_TIME_SHARING_TYPE"}, {"paramValue", value}};
    };
    // Another hospital's list does not count; the chosen hospital's own row wins over the default row.
    UserDefaultsUtils::saveValue(QJsonArray{row("", "1"), row("1002", "3"), row("1001", "2")},
                                 QStringLiteral("HosConfigure"));
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    h.http.hang(QStringLiteral("100708"));
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    tapSchedule(doctor, 0);
    h.flush();
    EXPECT_EQ(h.topScreen()->objectName(), QStringLiteral("ChooseRegistrationNumViewController"));
}

// Only the button of an open schedule leads anywhere, and only for a signed-in user.
TEST(DoctorViewControllerTest, OnlyTheButtonOfAnOpenScheduleLeadsOnAndOnlyForASignedInUser)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    // Beside the button, and a full schedule's button: nothing.
    tapAt(doctor->schTableView(), doctor->schTableView()->rowRect(0, 0).topLeft() + QPoint(20, 20));
    tapSchedule(doctor, 1);
    h.flush();
    EXPECT_EQ(h.topScreen(), doctor);
    EXPECT_EQ(h.presentedRoot(), nullptr);
    // Signed out: the sign-in screen, nothing else.
    tapSchedule(doctor, 0);
    h.flush();
    ASSERT_NE(h.presentedRoot(), nullptr);
    EXPECT_EQ(h.presentedRoot()->objectName(), QStringLiteral("NewLoginViewController"));
    EXPECT_EQ(h.stack()->topViewController(), doctor);
}

// Segment 0 shows the schedules and segment 1 the web view. The page has already loaded once when
// the screen opened, before any switch.
TEST(DoctorViewControllerTest, TheSegmentSwitchesBetweenSchedulesAndTheIntroductionPage)
{
    ScreenHarness h;
    FakeWebPages pages;
    ScreenHarness::setHospitalParameters({{"DOC_INTRO_URL", "https://hos.example/docIntro.do?"}});
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    DoctorViewController *doctor = openDoctor(h, 1, QStringLiteral("D1"));
    h.flush();
    EXPECT_EQ(doctor->segmentControl()->checkedId(), 0);
    EXPECT_TRUE(doctor->schView()->isVisibleTo(doctor));
    EXPECT_FALSE(doctor->detailWebView()->isVisibleTo(doctor));
    ScreenHarness::tap(doctor->segmentControl()->button(1));
    EXPECT_FALSE(doctor->schView()->isVisibleTo(doctor));
    EXPECT_TRUE(doctor->detailWebView()->isVisibleTo(doctor));
    ScreenHarness::tap(doctor->segmentControl()->button(0));
    EXPECT_TRUE(doctor->schView()->isVisibleTo(doctor));
    EXPECT_EQ(doctor->segmentControl()->button(0)->text(), QStringLiteral("预约挂号"));
    EXPECT_EQ(doctor->segmentControl()->button(1)->text(), QStringLiteral("医生详情"));
    ASSERT_NE(FakeWebPages::of(doctor->detailWebView()), nullptr);
    // The address is DOC_INTRO_URL followed by sysCode, docId and hosId, in that order, and it is
    // loaded exactly once.
    EXPECT_EQ(FakeWebPages::of(doctor->detailWebView())->loads(),
              QList<QUrl>{QUrl(QStringLiteral("https://hos.example/docIntro.do?sysCode=5830264&docId=D1&hosId=1001"))});
}

// The introduction address encodes each value as one query value. A base without "?" gets one
// added, and only http and https bases load at all.
TEST(DoctorViewControllerTest, TheIntroductionAddressKeepsEachValueOneValueAndLoadsOnlyFromTheWeb)
{
    struct Case
    {
        const char *base;
        const char *docId;
        const char *loaded; // nullptr: nothing loaded
    };
    // "D&1#x=2" must stay one docId, so &, # and = are percent-encoded instead of starting new
    // fields or a fragment. A script address, a local file address and an empty base load nothing.
    const Case cases[] = {
        {"https://hos.example/docIntro.do?", "D&1#x=2",
         "https://hos.example/docIntro.do?sysCode=5830264&docId=D%261%23x%3D2&hosId=1001"},
        {"http://hos.example/intro", "D1", "http://hos.example/intro?sysCode=5830264&docId=D1&hosId=1001"},
        {"javascript:alert(1)//", "D1", nullptr},
        {"file:///etc/passwd?", "D1", nullptr},
        {"", "D1", nullptr},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        FakeWebPages pages;
        ScreenHarness::setHospitalParameters({{"DOC_INTRO_URL", c.base}});
        h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
        h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", QString::fromUtf8(c.docId)}});
        DoctorViewController *doctor = openDoctor(h, 1, QString::fromUtf8(c.docId));
        h.flush();
        FakeWebPage *page = FakeWebPages::of(doctor->detailWebView());
        if (!c.loaded) {
            // Either no fake page was made or it was never loaded; both count as nothing loaded.
            EXPECT_TRUE(page == nullptr || page->loads().isEmpty()) << c.base;
            continue;
        }
        ASSERT_NE(page, nullptr) << c.base;
        ASSERT_EQ(page->loads().size(), 1);
        EXPECT_EQ(page->loads().first().toString(QUrl::FullyEncoded), QString::fromUtf8(c.loaded));
    }
}

// The doctor's introduction page loads out of sight, under its segment,
// without a busy cover over the schedules; opened without the service, the
// screen's one "重新加载" asks again for the doctor and loads the page again.
TEST(DoctorViewControllerTest, OneReloadLoadsTheIntroductionPageAgain)
{
    ScreenHarness h;
    FakeWebPages pages;
    ScreenHarness::setHospitalParameters({{"DOC_INTRO_URL", "https://hos.example/docIntro.do?"}});
    // Every unscripted request fails as if the server could not be reached, so both the schedule
    // and doctor requests fail.
    h.http.failOthers(QtHttpClient::CannotConnectCode);
    DoctorViewController *doctor = openDoctor(h, 1);
    h.flush();
    FakeWebPage *page = FakeWebPages::of(doctor->detailWebView());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->loads().size(), 1);
    // The page loads under the hidden segment, so the busy cover must not go up for it.
    EXPECT_FALSE(ScreenHarness::busy(doctor)) << "a page out of sight covers nothing";
    // Only the page's failed load is needed to bring up the failure view here.
    page->failLoad();
    h.flush();
    ASSERT_NE(doctor->shownLoadFailedView(), nullptr);

    // Unscripted requests reach the server again, and the requests are answered, so the single
    // reload can succeed for the data and the page together.
    h.http.reachOthers();
    h.http.answerData(QStringLiteral("10070201"), schedulesAnswer());
    h.http.answerData(QStringLiteral("100507"), QJsonObject{{"docId", "D1"}});
    ScreenHarness::tapInWindow(doctor->shownLoadFailedView()->reloadButton());
    h.flush();
    // The same fake page records a second load, which shows the reload reused the screen's web
    // view.
    EXPECT_EQ(page->loads().size(), 2) << "the page loads again with the doctor";
    EXPECT_EQ(doctor->shownLoadFailedView(), nullptr);
}
