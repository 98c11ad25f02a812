/*
 * Tests the doctor list screen. They cover the function code it calls for each registration type,
 * and how the answer's categories become sections with per-row texts and button looks. They also
 * cover what a row or its button passes to the doctor screen, and how a refusal and an empty
 * answer are shown differently. The last test checks that leaving the list cancels only its own
 * requests. openDoctors stores the hospital and the department first, because the request
 * arguments and the title are checked against them.
 */
#include "RegistrationScreenTest.h"

#include "common/BaseViewController.h"
#include "common/RequestScope.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "registration/ChooseDoctorTableViewCell.h"
#include "registration/ChooseDoctorViewController.h"
#include "registration/DoctorViewController.h"
#include "registration/models/DoctorList.h"

#include <QLabel>

using namespace RegistrationTest;

namespace {

// Fixed defaults give every row the same date and button text. Keys in extra replace or add to
// them, so a case states only what differs. schId is "S" plus docId, so D3 gets "SD3".
QJsonObject doctorRow(const char *docId, const char *name, const char *schState, QJsonObject extra = {})
{
    QJsonObject row{{"docId", docId},
                    {"docName", name},
                    {"docPhoto", ""},
                    {"schDate", "12-14"},
                    {"schStateName", "预约"},
                    {"schState", schState},
                    {"schId", QStringLiteral("S") + QString::fromUtf8(docId)},
                    {"categor", "2"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// Two categories. The first holds D1 (schState "0", with a title and a speciality) and D2
// (schState "3", empty speciality). The second holds D3 (schState "1", categor set to "1"). These
// three rows show as Normal, Hidden and Full in the grouping test.
QJsonObject doctorsAnswer()
{
    return QJsonObject{
        {"dataList",
         QJsonArray{
             QJsonObject{{"categorName", "专家门诊"},
                         {"schemeList", QJsonArray{doctorRow("D1", "王建国", "0",
                                                             {{"docTitleName", "主任医师"}, {"goodat", "冠心病"}}),
                                                   doctorRow("D2", "李梅", "3", {{"goodat", ""}})}}},
             QJsonObject{{"categorName", "普通门诊"},
                         {"schemeList", QJsonArray{doctorRow("D3", "张伟", "1", {{"categor", "1"}})}}}}}};
}

ChooseDoctorViewController *openDoctors(ScreenHarness &h, int ghRegType)
{
    ScreenHarness::chooseHospital();
    chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
    auto *list = new ChooseDoctorViewController;
    list->setGhRegType(ghRegType);
    openOverHome(h, list);
    h.checkModel(list->tableView());
    return list;
}

// A screen below the list with a request of its own still running.
class WaitingNeighbour : public BaseViewController
{
public:
    // Opens with PersonData::None.
    WaitingNeighbour() : BaseViewController(PersonData::None) { }
    // Sends 100404 with silent errors and counts its complete and success steps. A test can then
    // tell a request that was cut off from one that finished.
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        api()
            .call<QJsonValue>(QStringLiteral("100404"), {}, RequestScope::Errors::Silent)
            .complete([this] { ++completed; })
            .success([this] { ++succeeded; });
    }
    // Count how many times each step of 100404 ran.
    int completed = 0;
    int succeeded = 0;
};

} // namespace

TEST(ChooseDoctorViewControllerTest, AsksByRegistrationType)
{
    struct Case
    {
        int ghRegType;
        const char *funcode;
    };
    // Each registration type from 1 to 4 has its own function code.
    const Case cases[] = {{1, "100701"}, {2, "100703"}, {3, "100705"}, {4, "100716"}};
    for (const Case &c : cases) {
        ScreenHarness h;
        h.http.answerData(QString::fromUtf8(c.funcode), doctorsAnswer());
        ChooseDoctorViewController *list = openDoctors(h, c.ghRegType);
        ASSERT_TRUE(h.waitForRequest(QString::fromUtf8(c.funcode))) << c.ghRegType;
        EXPECT_TRUE(ScreenHarness::busy(list));
        h.flush();
        EXPECT_FALSE(ScreenHarness::busy(list));
        // Exactly one code in the log means the screen sent nothing else.
        EXPECT_EQ(h.http.funcodes(), QStringList{QString::fromUtf8(c.funcode)});
        EXPECT_EQ(h.http.last(QString::fromUtf8(c.funcode)).args(),
                  (QJsonObject{{"deptId", "10011"}, {"hosId", "1001"}, {"sysCode", "5830264"}}));
        // The title is the name of the department chosen in openDoctors.
        EXPECT_EQ(list->title(), QStringLiteral("心血管内科"));
    }

    // A type without a function code asks nothing and says the list is empty.
    ScreenHarness h;
    // Type 0 has no code, so the screen sends no request and shows the table's empty state.
    ChooseDoctorViewController *list = openDoctors(h, 0);
    h.flush();
    EXPECT_TRUE(h.http.funcodes().isEmpty());
    EXPECT_TRUE(list->tableView()->isEmptyStateShown());
}

TEST(ChooseDoctorViewControllerTest, GroupsDoctorsByCategoryWithTheirTextsAndButtons)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100701"), doctorsAnswer());
    ChooseDoctorViewController *list = openDoctors(h, 1);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("100701")));
    h.flush();
    // rows() lists a section header as its title prefixed with "# ", followed by that section's
    // doctors.
    EXPECT_EQ(ScreenHarness::rows(list->tableView()),
              (QStringList{"# 专家门诊", "王建国", "李梅", "# 普通门诊", "张伟"}));

    const SectionedListModel *model = list->tableView()->model();
    struct Expected
    {
        int section, row;
        const char *title, *goodAt;
        DoctorList::ButtonLook look;
    };
    // A row without docTitleName shows an empty title. An empty or absent speciality shows
    // "擅长：暂无".
    const Expected rows[] = {
        {0, 0, "主任医师", "擅长：冠心病", DoctorList::ButtonLook::Normal},
        {0, 1, "", "擅长：暂无", DoctorList::ButtonLook::Hidden}, // no title sent, speciality empty
        {1, 0, "", "擅长：暂无", DoctorList::ButtonLook::Full},
    };
    for (const Expected &e : rows) {
        const QModelIndex index = model->indexOf(e.section, e.row);
        EXPECT_EQ(index.data(ChooseDoctorTableViewCell::TitleRole).toString(), QString::fromUtf8(e.title));
        EXPECT_EQ(index.data(ChooseDoctorTableViewCell::GoodAtRole).toString(), QString::fromUtf8(e.goodAt));
        EXPECT_EQ(index.data(ChooseDoctorTableViewCell::DatesRole).toString(), QStringLiteral("可预约：12-14"));
        EXPECT_EQ(index.data(ChooseDoctorTableViewCell::ButtonTitleRole).toString(), QStringLiteral("预约"));
        EXPECT_EQ(DoctorList::ButtonLook(index.data(ChooseDoctorTableViewCell::ButtonLookRole).toInt()), e.look);
    }
    // The cell delegate paints every row, so its settings hold for the whole table.
    auto *cell = static_cast<ChooseDoctorTableViewCell *>(list->tableView()->cellDelegate());
    EXPECT_TRUE(cell->showsDates());

    // Same-day rows show no dates and are only as high as the doctor block.
    ScreenHarness sameDay;
    sameDay.http.answerData(QStringLiteral("100703"), doctorsAnswer());
    ChooseDoctorViewController *today = openDoctors(sameDay, 2);
    sameDay.flush();
    auto *todayCell = static_cast<ChooseDoctorTableViewCell *>(today->tableView()->cellDelegate());
    EXPECT_FALSE(todayCell->showsDates());
    // Without the dates line, a same-day row is lower than a booking row.
    EXPECT_LT(todayCell->rowHeight(), cell->rowHeight());
}

TEST(ChooseDoctorViewControllerTest, OpensTheDoctorScreenWithTheRowsValues)
{
    struct Case
    {
        const char *displayByGroup;
        bool sendsSchId;
    };
    // Only HOS_DISPLAY_BY_GROUP "1" passes the row's schId on. "2", "0" and empty text leave it
    // null.
    const Case cases[] = {{"1", true}, {"2", false}, {"0", false}, {"", false}};
    for (const Case &c : cases) {
        ScreenHarness h;
        ScreenHarness::setHospitalParameters({{"HOS_DISPLAY_BY_GROUP", c.displayByGroup}});
        h.http.answerData(QStringLiteral("100705"), doctorsAnswer());
        ChooseDoctorViewController *list = openDoctors(h, 3);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100705")));
        h.flush();

        // The row, and its booking button, open the same doctor screen.
        const QRect row = list->tableView()->rowRect(1, 0);
        auto *cell = static_cast<ChooseDoctorTableViewCell *>(list->tableView()->cellDelegate());
        // Two tap points: 20 pixels into the row, and the centre of the row's booking button. Both
        // must open the same doctor screen.
        for (const QPoint &at : {row.topLeft() + QPoint(20, 20), cell->appointmentBtnRect(row).center()}) {
            tapAt(list->tableView(), at);
            ASSERT_TRUE(h.waitUntil([&] { return h.topScreen() != list; })) << c.displayByGroup;
            auto *doctor = h.top<DoctorViewController>();
            ASSERT_NE(doctor, nullptr) << c.displayByGroup;
            EXPECT_EQ(doctor->docId(), QStringLiteral("D3"));
            EXPECT_EQ(doctor->categor(), QStringLiteral("1"));
            EXPECT_EQ(doctor->ghRegType(), 3);
            EXPECT_EQ(doctor->docName(), QStringLiteral("张伟"));
            EXPECT_EQ(doctor->deptId(), QStringLiteral("10011")) << "none set: the chosen department";
            // Without a schedule id the screen asks for the schedules by registration type.
            EXPECT_EQ(doctor->schId().isNull(), !c.sendsSchId) << c.displayByGroup;
            EXPECT_EQ(doctor->schId(), c.sendsSchId ? QStringLiteral("SD3") : QString()) << c.displayByGroup;
            // Popping and flushing returns to the list, so the second tap point starts from the
            // same state.
            h.stack()->popViewControllerAnimated(false);
            h.flush();
        }
    }
}

// An empty answer is told in an alert with the service's words; a refusal
// is no empty schedule: the table says its words with 重新加载.
TEST(ChooseDoctorViewControllerTest, AnEmptyAnswerIsToldInAnAlertAndARefusalInTheTable)
{
    {
        ScreenHarness h;
        // A refusal with code 1 raises no alert. Its messageOut goes into the table's load-failed
        // view, and no rows are kept.
        h.http.answer(QStringLiteral("100701"), QJsonObject{{"code", 1}, {"messageOut", "排班查询失败"}});
        ChooseDoctorViewController *list = openDoctors(h, 1);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100701")));
        h.flush();
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << "no 该科室暂无排班信息";
        ASSERT_TRUE(list->tableView()->isLoadFailedShown());
        EXPECT_EQ(list->tableView()->loadFailedView()->label()->text(), QStringLiteral("排班查询失败"));
        EXPECT_EQ(list->tableView()->model()->rowCount(), 0);
    }
    struct Case
    {
        QJsonObject answer;
        const char *alert;
    };
    // With code 0 and an empty list, the alert carries the service's messageOut. When none is
    // sent, the message is empty text. Either way there is one button.
    const Case cases[] = {
        {QJsonObject{{"code", 0}, {"messageOut", "暂无医生排班"}, {"data", QJsonObject{{"dataList", QJsonArray{}}}}},
         "暂无医生排班"},
        {QJsonObject{{"code", 0}, {"data", QJsonObject{{"dataList", QJsonArray{}}}}}, ""},
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        h.http.answer(QStringLiteral("100701"), c.answer);
        ChooseDoctorViewController *list = openDoctors(h, 1);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100701")));
        h.flush();
        // alertsWithButtons joins title, message and button text with "|".
        EXPECT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{BundleInfo::displayName() + QLatin1Char('|') + QString::fromUtf8(c.alert)
                              + QStringLiteral("|确定")});
        EXPECT_EQ(list->tableView()->model()->rowCount(), 0);
        EXPECT_FALSE(ScreenHarness::busy(list));
    }
}

TEST(ChooseDoctorViewControllerTest, LeavingEndsOnlyItsOwnRequests)
{
    // Popped while its request runs: the request ends with its complete step
    // only; another screen's request runs on.
    {
        ScreenHarness h;
        // Both requests hang, so neither can finish before the pop.
        h.http.hang(QStringLiteral("100404"));
        h.http.hang(QStringLiteral("100701"));
        auto *neighbour = new WaitingNeighbour;
        // The neighbour sits below, and the list is pushed onto the same stack above it.
        NavigationController *stack = h.showInStack(neighbour);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100404")));
        ScreenHarness::chooseHospital();
        chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
        auto *list = new ChooseDoctorViewController;
        list->setGhRegType(1);
        stack->pushViewController(list, false);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100701")));
        // The ids are read before the pop so cancellation can be checked afterwards.
        const auto doctorRequest = h.http.last(QStringLiteral("100701")).id;
        const auto neighbourRequest = h.http.last(QStringLiteral("100404")).id;
        EXPECT_TRUE(ScreenHarness::busy(list));

        stack->popViewControllerAnimated(false);
        h.flush();
        EXPECT_TRUE(h.http.cancelled().contains(doctorRequest));
        EXPECT_FALSE(h.http.cancelled().contains(neighbourRequest));
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << "no refusal alert for a request ended by leaving";
        // The neighbour's request is still open: no step has run yet.
        EXPECT_EQ(neighbour->completed, 0);
        // Answers the requests still hanging with a success. The doctor request was already
        // cancelled.
        h.http.releaseHanging(QJsonObject{{"code", 0}, {"data", QJsonObject{}}});
        h.flush();
        // The neighbour's request ran to its end: complete and success each ran once.
        EXPECT_EQ(neighbour->completed, 1);
        EXPECT_EQ(neighbour->succeeded, 1);
    }
    // The doctor screen pushed over the list while its request runs: the
    // same, and the list no longer shows its busy indicator.
    {
        ScreenHarness h;
        h.http.answerData(QStringLiteral("100701"), doctorsAnswer());
        ChooseDoctorViewController *list = openDoctors(h, 1);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100701")));
        h.flush();
        // The first load is answered. Hanging the code from here on keeps reloadList's request
        // open.
        h.http.hang(QStringLiteral("100701"));
        list->reloadList();
        // Waits for the second request sent with this code.
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("100701"), 2));
        // Tapping the first doctor pushes the doctor screen while the reload is still running.
        ScreenHarness::tapRow(list->tableView(), 0, 0);
        ASSERT_TRUE(h.waitUntil([&] { return h.topScreen() != list; }));
        h.flush();
        // The last 100701 request is the reload, and pushing over the list cancelled it.
        EXPECT_TRUE(h.http.cancelled().contains(h.http.last(QStringLiteral("100701")).id));
        EXPECT_FALSE(ScreenHarness::busy(list));
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    }
}
