/*
 * Drives SearchDocViewController through a ScreenHarness whose HTTP client answers the doctor
 * search, funcode "100511", from a script. openSearch stores a chosen department and opens the
 * screen over a home screen. search types a term and presses the search button, and storedHistory
 * reads the saved terms back. The cases cover the request a search sends, the five-term history
 * kept under "arrSearchHistory", paging by fifteen, and what choosing a found doctor stores. They
 * also cover how a refusal and a transport failure are handled.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableView.h"
#include "registration/ProfessionalDoctorInfoViewController.h"
#include "registration/models/DocInfoModel.h"
#include "registration/SearchDocViewController.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QListView>

using namespace RegistrationTest;

namespace {

// Builds count doctors named after name plus their index, for example "王0" to "王2" for count 3,
// all at hospital 1003. totalPages is passed on as given, whether string or number.
QJsonObject found(const QString &name, int count, const QJsonValue &totalPages = "1")
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"docId", QStringLiteral("%1%2").arg(name).arg(i)},
                                {"docName", QStringLiteral("%1%2").arg(name).arg(i)},
                                {"hosId", "1003"},
                                {"hosName", "妇幼保健院"}});
    return QJsonObject{{"docList", list}, {"pager", QJsonObject{{"totalPages", totalPages}}}};
}

SearchDocViewController *openSearch(ScreenHarness &h, int fromTag = 0)
{
    // The department id chosen here comes back as gbDeptId in the search request.
    chooseDepartment(QStringLiteral("1002"), QStringLiteral("呼吸内科"));
    auto *screen = new SearchDocViewController;
    screen->setFromTag(AreaDoctorList::FromTag(fromTag));
    openOverHome(h, screen);
    h.checkModel(screen->tableViewSearchResult());
    // Flushed so that whatever the screen does on opening has finished before the case checks.
    h.flush();
    return screen;
}

void search(ScreenHarness &h, SearchDocViewController *screen, const QString &term)
{
    // Calls the button handler directly rather than pressing Return; the reload test goes through
    // the window instead.
    ScreenHarness::type(screen->searchbar(), term);
    screen->searchBarSearchButtonClicked();
    h.flush();
}

QStringList storedHistory()
{
    QStringList out;
    for (const QJsonValue &v : UserDefaultsUtils::valueWithKey(QStringLiteral("arrSearchHistory")).toArray())
        out << v.toString();
    return out;
}

} // namespace

TEST(SearchDocViewControllerTest, SearchesByNameOnlyWithoutOtherRestrictions)
{
    ScreenHarness h;
    h.http.answerData(QStringLiteral("100511"), found("王", 3));
    SearchDocViewController *screen = openSearch(h);
    EXPECT_EQ(screen->searchbar()->placeholderText(), QStringLiteral("请输入搜索关键词")) << "the search base's own";
    // Opening asks for nothing; the history list shows, and no history is stored yet.
    EXPECT_TRUE(h.http.funcodes().isEmpty());
    EXPECT_TRUE(screen->tableViewSearchHistory()->isVisibleTo(screen));
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("arrSearchHistory")).isUndefined());

    search(h, screen, QString());
    EXPECT_TRUE(h.http.funcodes().isEmpty()) << "an empty text searches nothing";
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey(QStringLiteral("arrSearchHistory")).isUndefined());

    search(h, screen, QStringLiteral("王"));
    // Only the name and the chosen department restrict the search. Hospital, title and level go
    // out empty, and the first page of fifteen is asked for.
    EXPECT_EQ(h.http.last(QStringLiteral("100511")).args(), (QJsonObject{{"sysCode", "5830264"},
                                                                         {"hosId", ""},
                                                                         {"docTitle", ""},
                                                                         {"hosLevel", ""},
                                                                         {"docName", "王"},
                                                                         {"gbDeptId", "1002"},
                                                                         {"page", "1"},
                                                                         {"pageSize", "15"}}));
    EXPECT_EQ(storedHistory(), QStringList{"王"});
    EXPECT_FALSE(screen->tableViewSearchHistory()->isVisibleTo(screen));
    EXPECT_TRUE(screen->tableViewSearchResult()->isVisibleTo(screen));
    EXPECT_EQ(ScreenHarness::rows(screen->tableViewSearchResult()), (QStringList{"王0", "王1", "王2"}));
    EXPECT_FALSE(screen->viewContainNoSearch()->isVisibleTo(screen));

    // A term without doctors shows the empty-result view; a later one with doctors hides it.
    h.http.clearScript();
    // totalPages is given here as the number 0, not a string.
    h.http.answerData(QStringLiteral("100511"), found("无", 0, 0));
    search(h, screen, QStringLiteral("无此人"));
    EXPECT_TRUE(screen->viewContainNoSearch()->isVisibleTo(screen));
    h.http.clearScript();
    h.http.answerData(QStringLiteral("100511"), found("李", 2));
    search(h, screen, QStringLiteral("李"));
    EXPECT_FALSE(screen->viewContainNoSearch()->isVisibleTo(screen));
    // Newest first: "李" leads, then "无此人", then "王", so a term that found nobody is still stored.
    EXPECT_EQ(storedHistory(), (QStringList{"李", "无此人", "王"}));
}

TEST(SearchDocViewControllerTest, HistoryKeepsFiveTermsNewestFirstAndATapSearchesAgain)
{
    ScreenHarness h;
    // Five terms stored before the screen opens show in that order.
    UserDefaultsUtils::saveValue(QJsonArray{"e", "d", "c", "b", "a"}, QStringLiteral("arrSearchHistory"));
    h.http.answerData(QStringLiteral("100511"), found("x", 1));
    SearchDocViewController *screen = openSearch(h);
    EXPECT_EQ(ScreenHarness::rows(screen->tableViewSearchHistory()), (QStringList{"e", "d", "c", "b", "a"}));

    search(h, screen, QStringLiteral("f"));
    // Adding "f" to a full history drops the oldest, "a".
    EXPECT_EQ(storedHistory(), (QStringList{"f", "e", "d", "c", "b"}));
    search(h, screen, QStringLiteral("d"));
    // A repeated term moves to the front instead of appearing twice: {f,e,d,c,b} becomes
    // {d,f,e,c,b}.
    EXPECT_EQ(storedHistory(), (QStringList{"d", "f", "e", "c", "b"}));

    screen->searchBarTextDidBeginEditing();
    EXPECT_TRUE(screen->tableViewSearchHistory()->isVisibleTo(screen));
    EXPECT_FALSE(screen->tableViewSearchResult()->isVisibleTo(screen));
    // Row 3 of {d,f,e,c,b} is "c". Tapping it fills the bar, searches again and moves "c" to the
    // front.
    ScreenHarness::tapRow(screen->tableViewSearchHistory(), 0, 3);
    h.flush();
    EXPECT_EQ(storedHistory(), (QStringList{"c", "d", "f", "e", "b"}));
    EXPECT_EQ(screen->searchbar()->text(), QStringLiteral("c"));
    EXPECT_EQ(h.http.last(QStringLiteral("100511")).args().value("docName"), QJsonValue("c"));
    EXPECT_TRUE(screen->tableViewSearchResult()->isVisibleTo(screen));

    // Cleared: an empty list is stored, and the next search starts a one-term history.
    screen->searchBarTextDidBeginEditing();
    ScreenHarness::tap(screen->removeBtn());
    // Clearing stores an empty array rather than removing the key.
    EXPECT_EQ(UserDefaultsUtils::valueWithKey(QStringLiteral("arrSearchHistory")), QJsonValue(QJsonArray()));
    EXPECT_TRUE(ScreenHarness::rows(screen->tableViewSearchHistory()).isEmpty());
    search(h, screen, QStringLiteral("g"));
    EXPECT_EQ(storedHistory(), QStringList{"g"});
}

TEST(SearchDocViewControllerTest, ResultsPageByFifteenAndAFoundDoctorStoresOnlyTheHospitalId)
{
    ScreenHarness h;
    // Two answers are queued in order: a full first page of 15 out of 2 pages, then 5 more.
    h.http.answerData(QStringLiteral("100511"), found("王", 15, "2"));
    h.http.answerData(QStringLiteral("100511"), found("王", 5, "2"));
    UserDefaultsUtils::saveWithDic(QJsonObject{{"selectHosId", "1001"}, {"selectHosName", "第一医院"}});
    SearchDocViewController *screen = openSearch(h, 1);
    search(h, screen, QStringLiteral("王"));
    TableView *results = screen->tableViewSearchResult();
    QScrollBar *bar = results->listView()->verticalScrollBar();
    // Scrolling to the bottom loads the next page.
    bar->setValue(bar->maximum());
    h.flush();
    EXPECT_EQ(h.http.last(QStringLiteral("100511")).args().value("page"), QJsonValue("2"));
    EXPECT_EQ(screen->arrDocList().size(), 20);
    EXPECT_FALSE(results->isLoadingMore());
    // With page 2 of 2 loaded, asking again sends no request, so the count stays at 2.
    screen->searchDoc();
    h.flush();
    EXPECT_EQ(h.http.count(QStringLiteral("100511")), 2);

    // Page one fills rows 0 to 14, so row 16 is the second doctor of page two, "王1".
    ScreenHarness::tapRow(results, 0, 16);
    h.flush();
    auto *info = h.top<ProfessionalDoctorInfoViewController>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title(), QStringLiteral("专家介绍")) << "the screen's own title";
    EXPECT_EQ(info->fromAreaDocIntro(), 0) << "the triage road leaves it unset";
    EXPECT_EQ(info->doctor().docId, QStringLiteral("王1"));
    // The found doctor's hospital id replaces the chosen one, but the chosen hospital name is left
    // as it was.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosId")), QStringLiteral("1003"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey(QStringLiteral("selectHosName")), QStringLiteral("第一医院"));
}

TEST(SearchDocViewControllerTest, ARefusalIsToldAndTheSamePageIsAskedAgain)
{
    ScreenHarness h;
    // A first page of 15 out of 3 pages, then a refusal with code 1 and a messageOut.
    h.http.answerData(QStringLiteral("100511"), found("王", 15, "3"));
    h.http.answer(QStringLiteral("100511"), QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
    SearchDocViewController *screen = openSearch(h);
    search(h, screen, QStringLiteral("王"));
    // Loading more is started by hand, as scrolling would, so the case can check that the refusal
    // ends it.
    screen->tableViewSearchResult()->beginLoadingMore();
    screen->searchDoc();
    h.flush();
    // The alert carries the app's display name and the messageOut text.
    EXPECT_EQ(ScreenHarness::alerts(), QStringList{BundleInfo::displayName() + "|查询失败"});
    ScreenHarness::closeAlerts();
    EXPECT_FALSE(screen->tableViewSearchResult()->isLoadingMore());
    screen->searchDoc();
    h.flush();
    // The refused page is asked for again, still page 2, and the 15 doctors already shown stay.
    EXPECT_EQ(h.http.last(QStringLiteral("100511")).args().value("page"), QJsonValue("2"));
    EXPECT_EQ(screen->arrDocList().size(), 15);
}

// "重新加载" under a search that got no answer asks for the same name again
// and shows the doctors found, not the history.
TEST(SearchDocViewControllerTest, ReloadAsksAgainForTheNameThatGotNoAnswer)
{
    ScreenHarness h;
    // Every 100511 request fails at the transport, so the search shows the load-failed view.
    h.http.fail(QStringLiteral("100511"));
    SearchDocViewController *screen = openSearch(h);
    // Here the term is entered through the window and the Return key, the path a user takes.
    ScreenHarness::tapInWindow(screen->searchbar());
    ScreenHarness::type(screen->searchbar(), QStringLiteral("王"));
    ScreenHarness::pressKeyThroughWindow(screen->searchbar(), Qt::Key_Return);
    h.flush();
    TableView *results = screen->tableViewSearchResult();
    ASSERT_TRUE(results->isLoadFailedShown());

    h.http.clearScript();
    h.http.answerData(QStringLiteral("100511"), found("王", 2));
    ScreenHarness::tapInWindow(results->loadFailedView()->reloadButton());
    h.flush();
    // One failed request plus the reload makes two, and the reload repeats the same name.
    EXPECT_EQ(h.http.count(QStringLiteral("100511")), 2);
    EXPECT_EQ(h.http.last(QStringLiteral("100511")).args().value("docName"), QJsonValue("王"));
    EXPECT_TRUE(results->isVisibleTo(screen));
    EXPECT_FALSE(screen->tableViewSearchHistory()->isVisibleTo(screen)) << "the doctors, not the history";
    EXPECT_EQ(ScreenHarness::rows(results), (QStringList{"王0", "王1"}));
}
