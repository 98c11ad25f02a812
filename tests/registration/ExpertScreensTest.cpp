/*
 * Drives the expert menu, the expert week schedule, the department and doctor search screens and
 * the doctors list through a ScreenHarness whose fake HTTP client answers, hangs or fails each
 * funcode, checking what each screen requests, what it shows and which screen a tap pushes. The
 * ExpertSchedule helpers are checked first as plain functions: weekday and half-day labels, tile
 * row heights, tile frames, hit testing on the tile grid, and how ExpertWeek parses a week answer.
 * The screen tests open a controller over the home screen, flush the harness so scripted answers
 * arrive, then tap rows, headers, tiles, buttons or keys and read the navigation stack. Two
 * helpers build a three-day week answer and flatten a sectioned table into header and tile
 * entries, so open and closed sections compare as plain string lists.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/DeviceIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Toast.h"
#include "platform/json/ServiceValue.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "registration/ExpertSchedule.h"
#include "registration/models/DocInfoModel.h"
#include "registration/PrefessionalDepartmentViewController.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/ProfessionalDoctorsViewController.h"
#include "registration/ProfessionalDoctorTableViewCell.h"
#include "registration/ProfessionalScheduleByDateViewController.h"
#include "registration/ProfessionalViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRect>
#include <algorithm>
#include <iterator>

using namespace RegistrationTest;

namespace {

// Builds one expert entry with the keys the week screen and the doctor screen read. All entries
// share deptId 10011 and the 心血管内科 name, which the tile test later reads back from the doctor
// screen it opens.
QJsonObject expert(const char *id, const char *name, const char *ampm)
{
    return QJsonObject{
        {"docId", id},       {"docName", name},         {"ampm", ampm}, {"docPhoto", ""}, {"docTitle", "主任医师"},
        {"deptId", "10011"}, {"deptName", "心血管内科"}};
}

// Three days in the order the answer lists them: weekNum "1" with six experts under 心血管内科, one
// under 呼吸内科 and an empty 骨科 group; weekNum "3" whose only group is an empty object; weekNum 7
// sent as a JSON number with one 眼科 expert. The six experts fill two tile lines, the empty group
// gives a header with no tile row, and the keyless group gives a day with no groups.
QJsonObject weekAnswer()
{
    QJsonArray six;
    // Ids run E0 to E5, so the sixth tile, index 5, is E5, the expert the tile tap expects to
    // open.
    for (int i = 0; i < 6; ++i)
        six.append(expert(QByteArray("E").append(QByteArray::number(i)).constData(), "专家", "1"));
    return QJsonObject{
        {"list",
         QJsonArray{QJsonObject{{"weekNum", "1"},
                                {"list", QJsonArray{QJsonObject{{"deptName", "心血管内科"}, {"list", six}},
                                                    QJsonObject{{"deptName", "呼吸内科"},
                                                                {"list", QJsonArray{expert("R1", "李慧", "2")}}},
                                                    QJsonObject{{"deptName", "骨科"}, {"list", QJsonArray()}}}}},
                    QJsonObject{{"weekNum", "3"}, {"list", QJsonArray{QJsonObject()}}},
                    QJsonObject{{"weekNum", 7},
                                {"list", QJsonArray{QJsonObject{{"deptName", "眼科"},
                                                                {"list", QJsonArray{expert("Y1", "陈静", "9")}}}}}}}}};
}

// Flat rows of a table as "# header" and "row" for each shown row.
QStringList sectionsShown(TableView *table)
{
    QStringList out;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // A row counts as a header only when its KindRole equals Kind::Header; any other row is
        // written as "tiles", which is all the test needs to see whether an open section's tile
        // row is present.
        const bool header = index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header);
        out << (header ? QStringLiteral("# ") + index.data().toString() : QStringLiteral("tiles"));
    }
    return out;
}

} // namespace

TEST(ExpertScheduleTest, LabelsTilesAndEmptyDays)
{
    struct Label
    {
        QJsonValue value;
        const char *weekday;
        const char *halfDay;
    };
    // Each value goes through ServiceValue::text first, so the JSON number 2 must label like the
    // text "1" does. Codes 1 to 5 have both a weekday and a half-day, 6 and 7 only a weekday, and
    // "0", "x" and an undefined value give empty strings for both.
    for (const Label &c :
         {Label{"1", "周一", "上午"}, Label{2, "周二", "下午"}, Label{"3", "周三", "白天"}, Label{"4", "周四", "晚上"},
          Label{"5", "周五", "昼夜"}, Label{"6", "周六", ""}, Label{"7", "周日", ""}, Label{"0", "", ""},
          Label{"x", "", ""}, Label{QJsonValue(), "", ""}}) {
        EXPECT_EQ(ExpertSchedule::weekday(ServiceValue::text(c.value)), QString::fromUtf8(c.weekday));
        EXPECT_EQ(ExpertSchedule::halfDay(ServiceValue::text(c.value)), QString::fromUtf8(c.halfDay));
    }
    struct Height
    {
        int tiles;
        int height;
    };
    // A line holds four tiles and is 123 high: 1 to 4 tiles take one line, 5 take two (246), 9
    // take three (369), and zero tiles give a row of no height.
    for (const Height &c : {Height{0, 0}, Height{1, 123}, Height{4, 123}, Height{5, 246}, Height{9, 369}})
        EXPECT_EQ(ExpertSchedule::rowHeight(c.tiles), c.height) << c.tiles;
    EXPECT_EQ(ExpertSchedule::tileFrame(5), QRect(80, 123, 80, 123));
    EXPECT_EQ(ExpertSchedule::tileAt(QPoint(85, 130), 6), 5);
    EXPECT_EQ(ExpertSchedule::tileAt(QPoint(170, 130), 6), -1) << "no seventh tile";
    EXPECT_EQ(ExpertSchedule::tileAt(QPoint(330, 10), 6), -1) << "right of the fourth tile";

    // value_or gives an empty week when parsing yields nothing, so a failed parse shows up as a
    // size mismatch on the next line rather than as a crash.
    const QList<ExpertWeek::Day> days = ExpertWeek::from(weekAnswer()).value_or(ExpertWeek()).list;
    ASSERT_EQ(days.size(), 3);
    // The empty 骨科 group is kept, so the first day still has three groups.
    EXPECT_EQ(days.at(0).list.size(), 3);
    EXPECT_TRUE(days.at(1).list.isEmpty()) << "a first group without keys is a day without groups";
}

TEST(ExpertScreensTest, TheMenuLeadsToDepartmentsAndToTheWeek)
{
    ScreenHarness h;
    auto *menu = new ProfessionalViewController;
    openOverHome(h, menu);
    // The menu's two rows in order: row 0 leads to the departments, row 1 to the week.
    EXPECT_EQ(ScreenHarness::rows(menu->tableView()), (QStringList{"专家介绍", "专家排班"}));
    ScreenHarness::tapRow(menu->tableView(), 0, 0);
    h.flush();
    EXPECT_EQ(h.topScreen()->objectName(), QStringLiteral("PrefessionalDepartmentViewController"));
    EXPECT_EQ(h.topScreen()->title(), QStringLiteral("选择科室"));
    // Popping without animation puts the menu back on top at once, so the second tap lands on its
    // table.
    h.stack()->popViewControllerAnimated(false);
    ScreenHarness::tapRow(menu->tableView(), 0, 1);
    h.flush();
    EXPECT_EQ(h.topScreen()->objectName(), QStringLiteral("ProfessionalScheduleByDateViewController"));
    EXPECT_EQ(h.topScreen()->title(), QStringLiteral("专家排班"));
}

TEST(ExpertScreensTest, TheWeekOpensOneDepartmentAtATimeAndATileOpensItsExpert)
{
    ScreenHarness h;
    ScreenHarness::chooseHospital();
    // The week screen requests funcode 100723; scripting the answer before opening lets the first
    // flush deliver it.
    h.http.answerData(QStringLiteral("100723"), weekAnswer());
    auto *week = new ProfessionalScheduleByDateViewController;
    openOverHome(h, week);
    // Right after opening, the request is out and the busy cover is up; the flush answers it and
    // removes the cover.
    EXPECT_TRUE(ScreenHarness::busy(week));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(week));
    // Only sysCode and hosId are sent, both set by chooseHospital.
    EXPECT_EQ(h.http.last(QStringLiteral("100723")).args(), (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}}));

    // One button per parsed day, three here, labelled from weekNum: "1" gives 周一 and the number 7
    // gives 周日.
    ASSERT_EQ(week->dayButtons().size(), 3);
    EXPECT_EQ(week->dayButtons().at(0)->text(), QStringLiteral("周一"));
    EXPECT_EQ(week->dayButtons().at(2)->text(), QStringLiteral("周日"));
    // Buttons are 45 wide and 37 high and sit side by side, so the second starts at x 45.
    EXPECT_EQ(week->dayButtons().at(1)->geometry(), QRect(45, 0, 45, 37));
    TableView *table = week->tableView();
    EXPECT_EQ(sectionsShown(table), (QStringList{"# 心血管内科", "# 呼吸内科", "# 骨科"}))
        << "every section starts closed";

    // headerTapped takes a section index; opening section 0 inserts its single tile row right
    // after its header.
    week->headerTapped(0);
    EXPECT_EQ(sectionsShown(table), (QStringList{"# 心血管内科", "tiles", "# 呼吸内科", "# 骨科"}));
    // rowRect(0, 0) is the tile row of section 0: six tiles need two lines, 2 * 123 = 246.
    EXPECT_EQ(table->rowRect(0, 0).height(), 246) << "six tiles in two lines";
    // Opening section 1 closes section 0, so only one section's tiles are shown at a time.
    week->headerTapped(1);
    EXPECT_EQ(sectionsShown(table), (QStringList{"# 心血管内科", "# 呼吸内科", "tiles", "# 骨科"}));
    // Tapping the open header again closes it, and spreaded reports no open section.
    week->headerTapped(1);
    EXPECT_EQ(sectionsShown(table), (QStringList{"# 心血管内科", "# 呼吸内科", "# 骨科"}));
    EXPECT_FALSE(week->spreaded());
    // 骨科 has no experts, so opening it adds no tile row.
    week->headerTapped(2);
    EXPECT_EQ(sectionsShown(table), (QStringList{"# 心血管内科", "# 呼吸内科", "# 骨科"})) << "no experts, no row";

    // The tile under the tap opens its expert, as the service sent it.
    week->headerTapped(0);
    const QRect row = table->rowRect(0, 0);
    tapAt(table, row.topLeft() + QPoint(80 + 40, 123 + 60));
    h.flush();
    auto *info = h.top<ProfessionalDoctorInfoViewController>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->doctor().docId, QStringLiteral("E5"));
    EXPECT_EQ(info->doctor().deptId, QStringLiteral("10011"));
    // A tile on the week opens the doctor screen with fromAreaDocIntro at 0.
    EXPECT_EQ(info->fromAreaDocIntro(), 0);
    h.stack()->popViewControllerAnimated(false);
    h.flush();

    // Another day: its groups, all closed; a day without groups has none.
    ScreenHarness::tap(week->dayButtons().at(2));
    // Tapping day index 2 (周日) makes that index the selected date and shows its one group, closed.
    EXPECT_EQ(week->selectedDate(), 2);
    EXPECT_EQ(sectionsShown(table), QStringList{"# 眼科"});
    // Day index 1 is the weekNum "3" day whose only group had no keys, so its table has no rows at
    // all.
    ScreenHarness::tap(week->dayButtons().at(1));
    EXPECT_TRUE(sectionsShown(table).isEmpty());
}

TEST(ExpertScreensTest, DepartmentsLeadToTheirExpertsAndTheSearchFindsDoctors)
{
    ScreenHarness h;
    ScreenHarness::chooseHospital();
    h.http.answerData(QStringLiteral("100505"), departmentsAnswer());
    auto *screen = new PrefessionalDepartmentViewController;
    openOverHome(h, screen);
    h.flush();
    EXPECT_EQ(screen->title(), QStringLiteral("选择科室"));
    // appImei is expected only when the device identifier without hyphens is non-empty, so the
    // test holds on hosts that have none.
    QJsonObject args{{"sysCode", "5830264"}, {"hosId", "1001"}};
    if (!DeviceIdentifier::withoutHyphens().isEmpty())
        args.insert("appImei", DeviceIdentifier::withoutHyphens());
    EXPECT_EQ(h.http.last(QStringLiteral("100505")).args(), args);
    EXPECT_EQ(ScreenHarness::rows(screen->tableView1()), (QStringList{"内科", "外科", "五官科"}));
    // Tapping row 1 of the first table, 外科, fills the second table with that group's entries.
    ScreenHarness::tapRow(screen->tableView1(), 0, 1);
    EXPECT_EQ(ScreenHarness::rows(screen->tableView2()), (QStringList{"普通外科", "ENT Night"}));
    // Choosing a group stores nothing; only choosing an entry of the second table stores the
    // department.
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("selectDeptId")).isUndefined());
    ScreenHarness::tapRow(screen->tableView2(), 0, 0);
    h.flush();
    EXPECT_EQ(h.topScreen()->objectName(), QStringLiteral("ProfessionalDoctorsViewController"));
    EXPECT_EQ(h.topScreen()->title(), QStringLiteral("普通外科"));
    // Tapping 普通外科 stores its id, 21, and its name under selectDeptId and selectDeptName, and
    // pushes the doctors screen titled with that name.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptId")), QStringLiteral("21"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectDeptName")), QStringLiteral("普通外科"));
    h.stack()->popViewControllerAnimated(false);
    h.flush();

    h.http.answerData(QStringLiteral("100508"),
                      QJsonObject{{"list", QJsonArray{QJsonObject{{"docId", "S1"},
                                                                  {"docName", "王建国"},
                                                                  {"docTitleName", "主任医师"},
                                                                  {"docTitle", "231"},
                                                                  {"goodat", ""}}}}});
    // Typing only fills the field: no 100508 request goes out until searchBarSearchButtonClicked
    // runs.
    ScreenHarness::type(screen->searchBar(), QStringLiteral("王"));
    EXPECT_EQ(h.http.count(QStringLiteral("100508")), 0) << "typing alone searches nothing";
    screen->searchBarSearchButtonClicked();
    h.flush();
    // The search sends the typed term with page 1, pageSize 1000 and an empty divisonCode.
    EXPECT_EQ(
        h.http.last(QStringLiteral("100508")).args(),
        (QJsonObject{
            {"sysCode", "5830264"}, {"divisonCode", ""}, {"searchStr", "王"}, {"page", "1"}, {"pageSize", "1000"}}));
    EXPECT_TRUE(screen->searchResultsTable()->isVisibleTo(screen));
    const QModelIndex first = screen->searchResultsTable()->model()->index(0, 0);
    EXPECT_EQ(first.data().toString(), QStringLiteral("王建国"));
    EXPECT_EQ(first.data(ProfessionalDoctorTableViewCell::JobRole).toString(), QStringLiteral("主任医师"));
    // JobRole comes from docTitleName, not the numeric docTitle, and an empty goodat reads 暂无
    // after the 擅长： prefix.
    EXPECT_EQ(first.data(ProfessionalDoctorTableViewCell::IntroRole).toString(), QStringLiteral("擅长：暂无"));
    ScreenHarness::tapRow(screen->searchResultsTable(), 0, 0);
    h.flush();
    ASSERT_NE(h.top<ProfessionalDoctorInfoViewController>(), nullptr);
    EXPECT_EQ(h.top<ProfessionalDoctorInfoViewController>()->doctor().docId, QStringLiteral("S1"));
    h.stack()->popViewControllerAnimated(false);
    h.flush();

    // Nothing found: one blank row that leads nowhere.
    h.http.clearScript();
    h.http.answerData(QStringLiteral("100508"), QJsonObject{{"list", QJsonArray()}});
    screen->searchBarSearchButtonClicked();
    h.flush();
    // An empty result still gives one row, 44 high, and tapping it pushes nothing, so the
    // department screen stays on top.
    ASSERT_EQ(screen->searchResultsTable()->model()->rowCount(), 1);
    EXPECT_EQ(screen->searchResultsTable()->rowRect(0, 0).height(), 44);
    ScreenHarness::tapRow(screen->searchResultsTable(), 0, 0);
    h.flush();
    EXPECT_EQ(h.topScreen(), screen);

    h.http.clearScript();
    // Scripted with answer rather than answerData, the reply carries code 1 and messageOut; the
    // screen shows that message in an alert under the app's display name.
    h.http.answer(QStringLiteral("100508"), QJsonObject{{"code", 1}, {"messageOut", "搜索失败"}});
    screen->searchBarSearchButtonClicked();
    h.flush();
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|搜索失败"});
    ScreenHarness::closeAlerts();

    // No answer: the results say so with "重新加载", which searches the same name again.
    h.http.clearScript();
    // A connection failure shows a 无法连接到服务器 toast and puts the load-failed view inside the results
    // table, which stays visible.
    h.http.fail(QStringLiteral("100508"), QtHttpClient::CannotConnectCode);
    screen->searchBarSearchButtonClicked();
    h.flush();
    EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("无法连接到服务器")});
    EXPECT_TRUE(screen->searchResultsTable()->isVisibleTo(screen));
    ASSERT_TRUE(screen->searchResultsTable()->isLoadFailedShown());
    h.http.clearScript();
    // clearRequests empties the request log, so last() afterwards can only be the reload's own
    // request.
    h.http.clearRequests();
    h.http.answerData(QStringLiteral("100508"),
                      QJsonObject{{"list", QJsonArray{QJsonObject{{"docId", "S1"}, {"docName", "王建国"}}}}});
    // The toast has had its time.
    for (Toast *toast : h.stack()->window()->findChildren<Toast *>())
        toast->hideAnimated(false);
    // Tapping the reload button through the window repeats the search for 王 and replaces the
    // failure view with the new row.
    ScreenHarness::tapInWindow(screen->searchResultsTable()->loadFailedView()->reloadButton());
    h.flush();
    EXPECT_EQ(h.http.last(QStringLiteral("100508")).args().value("searchStr").toString(), QStringLiteral("王"));
    EXPECT_FALSE(screen->searchResultsTable()->isLoadFailedShown());
    EXPECT_EQ(ScreenHarness::rows(screen->searchResultsTable()), QStringList{QStringLiteral("王建国")});
}

// The busy cover takes the keys meant for what lies under it: a Return
// while a search is on its way searches nothing. Once the answer is in, the
// field has the focus back, and the next Return searches the term it holds:
// the results are that term's, and the first row opens that result's doctor.
TEST(ExpertScreensTest, AReturnUnderTheBusyCoverSearchesNothing)
{
    // Builds a whole reply, code 0 with the list under data, because releaseHanging takes the full
    // reply rather than the data alone.
    const auto found = [](std::initializer_list<std::pair<const char *, const char *>> doctors) {
        QJsonArray list;
        for (const auto &[id, name] : doctors)
            list.append(QJsonObject{{"docId", id}, {"docName", name}, {"docTitleName", "主任医师"}});
        return QJsonObject{{"code", 0}, {"data", QJsonObject{{"list", list}}}};
    };
    ScreenHarness h;
    ScreenHarness::chooseHospital();
    h.http.answerData(QStringLiteral("100505"), departmentsAnswer());
    auto *screen = new PrefessionalDepartmentViewController;
    openOverHome(h, screen);
    h.flush();
    // 100508 requests are held open until releaseHanging, so the busy cover stays up while the
    // test presses keys.
    h.http.hang(QStringLiteral("100508"));
    QLineEdit *field = screen->searchBar();
    ScreenHarness::tapInWindow(field);
    ScreenHarness::type(field, QStringLiteral("王"));
    // The key goes through the window, so whatever holds the focus receives it; the first Return
    // reaches the field and starts the search.
    ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Return);
    h.flush();
    ASSERT_TRUE(ScreenHarness::busy(screen));
    // The cover now has the focus, so the field does not.
    EXPECT_FALSE(field->hasFocus()) << "the cover holds the focus";
    // The term changes under the cover; the Return and Enter that follow must both be swallowed,
    // leaving a single request.
    ScreenHarness::type(field, QStringLiteral("王建国"));
    ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Return);
    ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Enter);
    h.flush();
    EXPECT_EQ(h.http.count(QStringLiteral("100508")), 1) << "a Return under the cover searched";

    // last().id names the pending request to release; two doctors answer the first search.
    h.http.releaseHanging(h.http.last(QStringLiteral("100508")).id, found({{"W1", "王丽"}, {"S1", "王建国"}}));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    // Once the answer is in and the cover is gone, focus returns to the field, so a plain Return
    // reaches it again.
    EXPECT_TRUE(field->hasFocus()) << "the field has the focus back";
    ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Return);
    h.flush();
    ASSERT_EQ(h.http.count(QStringLiteral("100508")), 2);
    // The second search sends the term typed while the cover was up, 王建国, not the first term.
    EXPECT_EQ(h.http.last(QStringLiteral("100508")).args().value("searchStr"), QJsonValue("王建国"));
    h.http.releaseHanging(h.http.last(QStringLiteral("100508")).id, found({{"S1", "王建国"}}));
    h.flush();
    // Only the second answer's row is shown, so the first search's two rows were replaced, and
    // neither answer raised an alert or a toast.
    EXPECT_EQ(ScreenHarness::rows(screen->searchResultsTable()), QStringList{QStringLiteral("王建国")});
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
    EXPECT_TRUE(h.toasts().isEmpty());
    ScreenHarness::tapRowInWindow(screen->searchResultsTable(), 0, 0);
    h.flush();
    auto *info = h.top<ProfessionalDoctorInfoViewController>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->doctor().docId, QStringLiteral("S1"));
}

TEST(ExpertScreensTest, ExpertsOfTheStoredDepartmentOrTheNoDoctorNotice)
{
    // One scripted reply for 100503 with the rows and the failure text it should produce.
    struct Case
    {
        const char *name;
        QJsonObject reply;
        QStringList rows;
        // Refused: the table says so, never the no-doctor notice.
        QString failure;
    };
    const QJsonObject two{
        {"code", 0},
        {"data", QJsonObject{{"docList", QJsonArray{QJsonObject{{"docId", "P1"},
                                                                {"docName", "王建国"},
                                                                {"docTitle", "主任医师"},
                                                                {"goodat", "冠心病"}},
                                                    QJsonObject{{"docId", "P2"}, {"docName", "李慧"}}}}}}};
    // Two doctors, an empty docList, and a refusal with messageOut 失败.
    const Case cases[] = {
        {"two experts", two, {"王建国", "李慧"}, QString()},
        {"none", QJsonObject{{"code", 0}, {"data", QJsonObject{{"docList", QJsonArray()}}}}, {}, QString()},
        {"refused", QJsonObject{{"code", 1}, {"messageOut", "失败"}}, {}, QStringLiteral("失败")},
    };
    for (const Case &c : cases) {
        // Each case builds its own harness and chooses hospital and department before the screen
        // is created, since the screen's request sends the stored deptId, 10011.
        ScreenHarness h;
        ScreenHarness::chooseHospital();
        chooseDepartment(QStringLiteral("10011"), QStringLiteral("心血管内科"));
        h.http.answer(QStringLiteral("100503"), c.reply);
        auto *screen = new ProfessionalDoctorsViewController;
        openOverHome(h, screen);
        h.flush();
        EXPECT_EQ(h.http.last(QStringLiteral("100503")).args(), (QJsonObject{{"deptId", "10011"}, {"hosId", "1001"}}))
            << c.name;
        EXPECT_EQ(ScreenHarness::rows(screen->tableView()), c.rows) << c.name;
        // The no-doctor label shows only for an empty list that was not refused; a refusal shows
        // the load-failed view with messageOut as its text instead, and no case raises an alert.
        EXPECT_EQ(screen->noDocLabel()->isVisibleTo(screen), c.rows.isEmpty() && c.failure.isEmpty()) << c.name;
        EXPECT_EQ(screen->tableView()->isLoadFailedShown(), !c.failure.isEmpty()) << c.name;
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(screen->tableView()->loadFailedView()->label()->text(), c.failure) << c.name;
        }
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty()) << c.name;
        if (c.rows.isEmpty())
            continue;
        const QModelIndex first = screen->tableView()->model()->index(0, 0);
        // Here JobRole comes from docTitle, and goodat 冠心病 reads 擅长：冠心病.
        EXPECT_EQ(first.data(ProfessionalDoctorTableViewCell::JobRole).toString(), QStringLiteral("主任医师"));
        EXPECT_EQ(first.data(ProfessionalDoctorTableViewCell::IntroRole).toString(), QStringLiteral("擅长：冠心病"));
        // Section 0 row 1 is 李慧, the second entry, and opens the doctor screen for that entry.
        ScreenHarness::tapRow(screen->tableView(), 0, 1);
        h.flush();
        ASSERT_NE(h.top<ProfessionalDoctorInfoViewController>(), nullptr) << c.name;
        EXPECT_EQ(h.top<ProfessionalDoctorInfoViewController>()->doctor().docName, QStringLiteral("李慧"));
    }
}
