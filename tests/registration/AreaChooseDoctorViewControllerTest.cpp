/*
 * Drives the area doctor list from its first request to the screens it opens. AreaDoctors queues
 * every answer before the screen opens, hands it a fake position source and flushes. At that point
 * only the two term requests, titles then levels, are out; the hospitals and the first page of
 * doctors wait for the first position or its failure. The tests then page through the list by
 * pulling it, narrow it by hospital and by the title and level grid, and open a doctor's
 * information and the doctor search. Each confirmed filter change asks for page 1 again.
 */
#include "RegistrationScreenTest.h"

#include "common/ChooseDocTitleOrHosLevelCollectionViewCell.h"
#include "common/RkDropDownListView.h"
#include "common/SelectableButton.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "registration/AreaChooseDoctorViewController.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/SearchDocViewController.h"
#include "registration/models/DocInfoModel.h"
#include "support/FakeLocationSource.h"

#include <QListView>
#include <QPushButton>
#include <QScrollBar>

using namespace RegistrationTest;

namespace {

// Doctor i of page p is named "p-i" in each field. Its hosId cycles from 1001 to 1003 with i, so
// doctor(1, 1) is D1-1 in hospital 1002, named 医院1-1: the row the information test opens.
QJsonObject doctor(int page, int i)
{
    const QString n = QStringLiteral("%1-%2").arg(page).arg(i);
    return QJsonObject{{"docId", "D" + n},       {"docName", "医生" + n},
                       {"docTitle", "主任医师"}, {"hosId", "100" + QString::number(i % 3 + 1)},
                       {"hosName", "医院" + n},  {"deptName", "心内科"},
                       {"intro", "简介"},        {"docPhoto", ""}};
}

// totalPages is passed on as given, string or number, so a test can send a count the list must
// read as a single page.
QJsonObject doctorsPage(int page, int count, const QJsonValue &totalPages)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(doctor(page, i));
    return QJsonObject{{"docList", list}, {"pager", QJsonObject{{"totalPages", totalPages}}}};
}

// Three hospitals in two districts, one in the first and two in the second. 中医院 has an empty
// level.
QJsonObject hospitalsAnswer()
{
    auto hos = [](const char *id, const char *name, const char *level, const char *distance) {
        return QJsonObject{{"hosId", id}, {"hosName", name}, {"hosLevelName", level}, {"distance", distance}};
    };
    return QJsonObject{
        {"districtList",
         QJsonArray{QJsonObject{{"districtName", "上城区"},
                                {"hosList", QJsonArray{hos("1001", "第一医院", "三级甲等", "1.2km")}}},
                    QJsonObject{{"districtName", "西湖区"},
                                {"hosList", QJsonArray{hos("1002", "中医院", "", "3.5km"),
                                                       hos("1003", "妇幼保健院", "二级甲等", "5km")}}}}}};
}

// Two terms with codes prefix+"1" and prefix+"2", meaning 甲 and 乙. The "T" and "L" prefixes tell
// titles from levels in the filtered requests.
QJsonObject termsAnswer(const char *prefix)
{
    return QJsonObject{{"terms", QJsonArray{QJsonObject{{"code", QString(prefix) + "1"}, {"meaning", "甲"}},
                                            QJsonObject{{"code", QString(prefix) + "2"}, {"meaning", "乙"}}}}};
}

// Setting the bar to 0 first makes the move to the bottom a real change even when the bar is
// already there. A scroll bar emits no change for the value it already has.
void pullToLoadMore(TableView *table)
{
    QScrollBar *bar = table->listView()->verticalScrollBar();
    bar->setValue(0);
    bar->setValue(bar->maximum());
}

// The doctor page request with department 1002 and page size 15. An empty string means no
// hospital, title or level filter.
QJsonObject listArgs(const char *page, const char *hosId = "", const char *docTitle = "", const char *hosLevel = "")
{
    return QJsonObject{{"sysCode", "5830264"}, {"hosId", hosId},     {"docTitle", docTitle}, {"hosLevel", hosLevel},
                       {"docName", ""},        {"gbDeptId", "1002"}, {"page", page},         {"pageSize", "15"}};
}

// The area doctor list over a home, its terms answered, the position source the test's.
struct AreaDoctors
{
    // titlesFailFirst: the titles' first send gets no answer, the next is answered.
    explicit AreaDoctors(int fromTag = 0, const QJsonObject &firstPage = doctorsPage(1, 15, "3"),
                         bool hospitalsRefused = false, bool titlesFailFirst = false)
    {
        // Stores the department whose id 1002 appears as gbDeptId in every request below.
        chooseDepartment(QStringLiteral("1002"), QStringLiteral("呼吸内科"));
        // The term answers are queued in the order the screen sends: the titles' failure, the
        // levels, then the titles sent again by 重新加载. With no failure, the titles take the T
        // answer and the levels the first L.
        if (titlesFailFirst) {
            h.http.fail(QStringLiteral("100130"));
            h.http.answerData(QStringLiteral("100130"), termsAnswer("L"));
        }
        h.http.answerData(QStringLiteral("100130"), termsAnswer("T"));
        h.http.answerData(QStringLiteral("100130"), termsAnswer("L"));
        // A refusal here leaves the district list empty, while the first page is still asked.
        if (hospitalsRefused)
            h.http.answer(QStringLiteral("300107"), QJsonObject{{"code", 1}, {"messageOut", "无医院"}});
        else
            h.http.answerData(QStringLiteral("300107"), hospitalsAnswer());
        h.http.answerData(QStringLiteral("100511"), firstPage);
        // Opened only after every answer is queued and the position source is set, since opening
        // starts the source and sends the term requests.
        screen = new AreaChooseDoctorViewController;
        screen->setFromTag(AreaDoctorList::FromTag(fromTag));
        screen->setLocationSource(&location);
        openOverHome(h, screen);
        h.checkModel(screen->tableView());
        h.flush();
    }
    // The first position arrives and the hospitals and the first page with it.
    void locate()
    {
        // These coordinates come back as gisLat 30.250000 and gisLng 120.500000 in the hospital
        // request.
        location.deliver(GeoCoordinate(30.25, 120.5));
        h.flush();
    }

    // Declared before h, so it is built first and destroyed last, after the harness.
    FakeLocationSource location;
    ScreenHarness h;
    AreaChooseDoctorViewController *screen = nullptr;
};

} // namespace

TEST(AreaChooseDoctorViewControllerTest, FirstPageFollowsTheHospitalsWhichFollowTheFirstPosition)
{
    AreaDoctors t;
    EXPECT_EQ(t.screen->title(), QStringLiteral("相关医生"));
    // The source is started once on opening. Until a position comes, only the titles and the
    // levels are asked.
    EXPECT_EQ(t.location.starts, 1);
    EXPECT_TRUE(ScreenHarness::busy(t.screen)) << "waiting for the position";
    EXPECT_EQ(t.h.http.funcodes(), (QStringList{"100130", "100130"}));
    QJsonObject termArgs{{"sysCode", "5830264"}, {"hosId", ""},        {"docTitle", ""},     {"hosLevel", ""},
                         {"page", "1"},          {"gbDeptId", "1002"}, {"code", "DOC_TITLE"}};
    EXPECT_EQ(t.h.http.requests().at(0).args(), termArgs);
    // The levels request is the titles request with only its code changed.
    termArgs.insert("code", "HOS_LEVEL");
    EXPECT_EQ(t.h.http.requests().at(1).args(), termArgs);

    t.locate();
    // The first position stops the source. The hospitals and the first page are then asked, in
    // that order.
    EXPECT_EQ(t.location.stops, 1);
    EXPECT_EQ(t.h.http.funcodes(), (QStringList{"100130", "100130", "300107", "100511"}));
    EXPECT_EQ(
        t.h.http.last("300107").args(),
        (QJsonObject{{"sysCode", "5830264"}, {"gbDeptId", "1002"}, {"gisLng", "120.500000"}, {"gisLat", "30.250000"}}));
    EXPECT_EQ(t.h.http.last("100511").args(), listArgs("1"));
    EXPECT_FALSE(ScreenHarness::busy(t.screen));
    EXPECT_EQ(t.screen->docList().size(), 15);
    EXPECT_EQ(ScreenHarness::rows(t.screen->tableView()).first(), QStringLiteral("医生1-0"));

    // The hospitals by district, "全部医院" first in the first district only.
    EXPECT_EQ(ScreenHarness::rows(t.screen->tableviewArea()), (QStringList{"上城区", "西湖区"}));
    // 全部医院 leads the first district's hospitals, so 第一医院 is row 1.
    EXPECT_EQ(ScreenHarness::rows(t.screen->tableviewHos()), (QStringList{"全部医院", "第一医院"}));
    t.screen->chooseDistrict(1);
    EXPECT_EQ(ScreenHarness::rows(t.screen->tableviewHos()), (QStringList{"中医院", "妇幼保健院"}));
    EXPECT_EQ(t.h.http.count("100511"), 1) << "a district alone asks nothing";

    // A later position is not heard.
    t.location.deliver(GeoCoordinate(31, 121));
    // The source was stopped at the first position, so the hospitals are still asked only once.
    t.h.flush();
    EXPECT_EQ(t.h.http.count("300107"), 1);
}

// The levels are asked after the titles, whatever became of them; titles
// sent again by "重新加载" ask no more for levels that were answered.
TEST(AreaChooseDoctorViewControllerTest, TitlesSentAgainAskNoMoreForAnsweredLevels)
{
    // The last argument is titlesFailFirst: the titles' first request gets no answer and a
    // load-failed view shows.
    AreaDoctors t(0, doctorsPage(1, 15, "3"), false, true);
    t.locate();
    const auto codeOf = [&t](int i) { return t.h.http.requests().at(i).args().value("code").toString(); };
    ASSERT_EQ(t.h.http.count("100130"), 2);
    EXPECT_EQ(codeOf(1), QStringLiteral("HOS_LEVEL")) << "the levels follow the titles that got no answer";
    ASSERT_NE(t.screen->shownLoadFailedView(), nullptr);

    // Cleared so that codeOf(0) is the first request sent after the reload tap.
    t.h.http.clearRequests();
    ScreenHarness::tapInWindow(t.screen->shownLoadFailedView()->reloadButton());
    t.h.flush();
    ASSERT_EQ(t.h.http.count("100130"), 1) << "sent again: " << t.h.http.funcodes().join(u',').toStdString();
    EXPECT_EQ(codeOf(0), QStringLiteral("DOC_TITLE"));
    EXPECT_EQ(t.screen->shownLoadFailedView(), nullptr);
    // Each section holds 不限 plus the two terms, so three items.
    const auto titles = t.screen->gridItems(0);
    const auto levels = t.screen->gridItems(1);
    ASSERT_EQ(titles.size(), 3);
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(titles.at(1)->text(), QStringLiteral("甲"));
    EXPECT_EQ(levels.at(1)->text(), QStringLiteral("甲")) << "the levels answered first stay";
}

TEST(AreaChooseDoctorViewControllerTest, WithoutAPositionTheHospitalsAreAskedWithoutOne)
{
    struct Case
    {
        LocationSource::Failure failure;
        bool alert;
        bool hospitalsFail;
    };
    // Refused and Unavailable raise the location-services alert, TimedOut does not. Unavailable
    // and TimedOut also get a refused hospitals answer.
    for (const Case &c :
         {Case{LocationSource::Failure::Refused, true, false}, Case{LocationSource::Failure::Unavailable, true, true},
          Case{LocationSource::Failure::TimedOut, false, true}}) {
        AreaDoctors t(0, doctorsPage(1, 15, "3"), c.hospitalsFail);
        t.location.fail(c.failure);
        t.h.flush();
        // Without a position, both coordinates go out as empty strings.
        EXPECT_EQ(t.h.http.last("300107").args().value("gisLng"), QJsonValue(""));
        EXPECT_EQ(t.h.http.last("300107").args().value("gisLat"), QJsonValue(""));
        EXPECT_EQ(t.h.http.count("100511"), 1) << "the first page follows in every case";
        const QStringList expected =
            c.alert ? QStringList{BundleInfo::displayName() + "|请确认是否已经开启定位服务"} : QStringList{};
        EXPECT_EQ(ScreenHarness::alerts(), expected);
        // A refused hospitals answer leaves no districts; an answered one fills them.
        EXPECT_EQ(t.screen->arrArea().isEmpty(), c.hospitalsFail);
        ScreenHarness::closeAlerts();
    }
}

TEST(AreaChooseDoctorViewControllerTest, PagesOfFifteenOnEachPullUntilTheLastPage)
{
    AreaDoctors t;
    // Pages 2 and 3 are queued behind the first. Page 3 holds 4 doctors, so the list grows 15, 30,
    // 34.
    t.h.http.answerData("100511", doctorsPage(2, 15, "3"));
    t.h.http.answerData("100511", doctorsPage(3, 4, "3"));
    t.locate();

    TableView *table = t.screen->tableView();
    // Each pull asks for the next page with the same filters.
    pullToLoadMore(table);
    t.h.flush();
    EXPECT_EQ(t.h.http.last("100511").args(), listArgs("2"));
    // The load-more state ends once the page arrives.
    EXPECT_FALSE(table->isLoadingMore());
    pullToLoadMore(table);
    t.h.flush();
    EXPECT_EQ(t.h.http.last("100511").args(), listArgs("3"));
    EXPECT_EQ(t.screen->docList().size(), 34);
    EXPECT_EQ(t.screen->docList().at(15).docName, QStringLiteral("医生2-0"));

    // Page 3 of 3 is the last, so even a direct loadMore asks nothing.
    t.screen->loadMore();
    t.h.flush();
    EXPECT_EQ(t.h.http.count("100511"), 3) << "beyond the last page nothing is asked";
    EXPECT_FALSE(table->isLoadingMore());
}

TEST(AreaChooseDoctorViewControllerTest, NoPageCountMeansOnePageAndAFailedPageIsAskedAgain)
{
    {
        // totalPages 0 is read as one page, so neither the pull nor loadMore asks for page 2.
        AreaDoctors t(0, doctorsPage(1, 15, 0));
        t.locate();
        pullToLoadMore(t.screen->tableView());
        t.screen->loadMore();
        t.h.flush();
        EXPECT_EQ(t.h.http.count("100511"), 1);
        EXPECT_FALSE(t.screen->tableView()->isLoadingMore());
    }
    {
        AreaDoctors t;
        // Page 2 is refused. The list keeps its 15 doctors, and the next loadMore asks for page 2
        // again rather than page 3.
        t.h.http.answer("100511", QJsonObject{{"code", 1}, {"messageOut", "服务繁忙"}});
        t.locate();
        pullToLoadMore(t.screen->tableView());
        t.h.flush();
        EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|服务繁忙"});
        ScreenHarness::closeAlerts();
        EXPECT_FALSE(t.screen->tableView()->isLoadingMore()) << "load-more ends on a refusal too";
        EXPECT_EQ(t.screen->docList().size(), 15);
        t.screen->loadMore();
        t.h.flush();
        EXPECT_EQ(t.h.http.last("100511").args().value("page"), QJsonValue("2"));
    }
}

TEST(AreaChooseDoctorViewControllerTest, HospitalAndGridFiltersCombineAndStartAgainFromPageOne)
{
    AreaDoctors t;
    t.locate();
    RkDropDownListView *bar = t.screen->listView();

    // The hospital panel.
    ScreenHarness::tap(bar->btn1());
    // btn1 opens only the hospital panel; the grid panel stays hidden.
    EXPECT_TRUE(t.screen->viewChooseHos()->isVisible());
    EXPECT_FALSE(t.screen->viewDocTitleOrHosLevel()->isVisible());
    t.screen->chooseDistrict(1);
    // Row 1 of the second district is 妇幼保健院, hosId 1003. Choosing it closes the panel and asks for
    // page 1 with that hospital.
    ScreenHarness::tapRow(t.screen->tableviewHos(), 0, 1);
    t.h.flush();
    EXPECT_FALSE(t.screen->viewChooseHos()->isVisible());
    EXPECT_FALSE(bar->btn1()->isSelected());
    EXPECT_EQ(bar->btn1()->text(), QStringLiteral("妇幼保健院")) << "the bar names the chosen hospital";
    EXPECT_EQ(t.h.http.last("100511").args(), listArgs("1", "1003"));
    EXPECT_EQ(t.screen->docList().size(), 15) << "the new first page replaced the list";

    // The grid: items "不限", 甲, 乙 in each section, "不限" chosen; one choice per section.
    ScreenHarness::tap(bar->btn2());
    EXPECT_TRUE(t.screen->viewDocTitleOrHosLevel()->isVisible());
    const auto titles = t.screen->gridItems(0);
    const auto levels = t.screen->gridItems(1);
    ASSERT_EQ(titles.size(), 3);
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(titles.at(1)->text(), QStringLiteral("甲"));
    EXPECT_TRUE(titles.at(0)->isSelected());
    // Tapping a chosen item again leaves it chosen, and choosing 乙 unchooses 不限.
    ScreenHarness::tap(titles.at(2));
    ScreenHarness::tap(titles.at(2));
    EXPECT_TRUE(titles.at(2)->isSelected()) << "a chosen item stays chosen";
    EXPECT_FALSE(titles.at(0)->isSelected());
    ScreenHarness::tap(levels.at(1));
    // Only the sure button sends the grid choice. Title row 2 is T2 and level row 1 is L1, and the
    // hospital filter stays.
    ScreenHarness::tap(t.screen->sureButton());
    t.h.flush();
    EXPECT_FALSE(t.screen->viewDocTitleOrHosLevel()->isVisible());
    EXPECT_EQ(t.h.http.last("100511").args(), listArgs("1", "1003", "T2", "L1"));

    // Changed and closed without confirming: the filter in force shows again, nothing is asked.
    const int asked = t.h.http.count("100511");
    ScreenHarness::tap(bar->btn2());
    ScreenHarness::tap(titles.at(0));
    ScreenHarness::tap(levels.at(2));
    // Tapping btn2 again closes the panel and shows the confirmed choices instead of the changed
    // ones.
    ScreenHarness::tap(bar->btn2());
    t.h.flush();
    EXPECT_TRUE(titles.at(2)->isSelected());
    EXPECT_TRUE(levels.at(1)->isSelected());
    EXPECT_FALSE(titles.at(0)->isSelected());
    EXPECT_EQ(t.h.http.count("100511"), asked);

    // "全部医院" and "不限": no restriction at all.
    ScreenHarness::tap(bar->btn1());
    t.screen->chooseDistrict(0);
    // Row 0 of the first district is 全部医院, which sends an empty hosId.
    ScreenHarness::tapRow(t.screen->tableviewHos(), 0, 0);
    EXPECT_EQ(bar->btn1()->text(), QStringLiteral("全部医院"));
    ScreenHarness::tap(bar->btn2());
    ScreenHarness::tap(titles.at(0));
    ScreenHarness::tap(levels.at(0));
    ScreenHarness::tap(t.screen->sureButton());
    t.h.flush();
    // With 全部医院 and 不限 in both sections, the arguments equal those of the unfiltered first page.
    EXPECT_EQ(t.h.http.last("100511").args(), listArgs("1"));
}

TEST(AreaChooseDoctorViewControllerTest, ADoctorOpensItsInformationInItsOwnHospital)
{
    struct Case
    {
        int fromTag;
        int fromAreaDocIntro;
    };
    // fromTag 0 opens the information with fromAreaDocIntro 1, and fromTag 1 opens it with 0.
    for (const Case &c : {Case{0, 1}, Case{1, 0}}) {
        AreaDoctors t(c.fromTag);
        t.locate();
        // A hospital stored beforehand shows that the tap replaces it with the doctor's own: 1002
        // and 医院1-1 for row 1.
        UserDefaultsUtils::saveWithDic(QJsonObject{{"selectHosId", "9"}, {"selectHosName", "旧医院"}});
        ScreenHarness::tapRow(t.screen->tableView(), 0, 1);
        t.h.flush();
        auto *info = t.h.top<ProfessionalDoctorInfoViewController>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->title(), QStringLiteral("专家介绍")) << "the screen's own title";
        EXPECT_EQ(info->fromAreaDocIntro(), c.fromAreaDocIntro);
        const DocInfoModel model = info->doctor();
        EXPECT_EQ(model.docId, QStringLiteral("D1-1"));
        EXPECT_EQ(model.hosName, QStringLiteral("医院1-1"));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosId"), QStringLiteral("1002"));
        EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosName"), QStringLiteral("医院1-1"));

        // Back on the list, the doctor search is opened, and it must carry the list's fromTag.
        t.h.stack()->popViewControllerAnimated(false);
        t.h.flush();
        t.screen->goSearchDoctor();
        t.h.flush();
        auto *search = t.h.top<SearchDocViewController>();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->fromTag(), AreaDoctorList::FromTag(c.fromTag));
    }
}
