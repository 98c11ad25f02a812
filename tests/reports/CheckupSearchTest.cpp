/*
 * Tests the checkup package search screen: its stored history, its no-result view, and a retry
 * after a failed search. `found` scripts an answer with a given number of packages on a single
 * page. `search` fills the search bar and calls the button handler directly, while the retry test
 * types and presses Return through the window. History is read both through `storedHistory` and
 * under the user-defaults key "arrSearchPhysicalExaminationHistory".
 */
#include "ReportsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/TableView.h"
#include "reports/ReportsScreens.h"
#include "reports/SearchPhysicalExaminationViewController.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ReportsTest;

namespace {

// Builds count packages, each with a code and a name, and a pager that reports one page.
QJsonObject found(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"packageCode", QStringLiteral("P%1").arg(i)},
                                {"packageName", QStringLiteral("套餐%1").arg(i)}});
    return QJsonObject{{"packageList", list}, {"pager", QJsonObject{{"totalPages", 1}}}};
}

// Calls the handler directly, so no key event or focus is involved.
void search(SearchPhysicalExaminationViewController *screen, const QString &term)
{
    screen->searchbar()->setText(term);
    screen->searchBarSearchButtonClicked();
}

TEST(CheckupSearch, HistoryKeepsFiveTermsNewestFirst)
{
    ScreenHarness h;
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    h.http.answerData("102413", found(1));
    auto *screen = new SearchPhysicalExaminationViewController;
    openOverHome(h, screen);
    h.checkModel(screen->tableViewSearchResult());
    h.flush();
    // Before any search no history is stored under the key at all.
    EXPECT_TRUE(UserDefaultsUtils::valueWithKey("arrSearchPhysicalExaminationHistory").isUndefined());
    search(screen, "");
    h.flush();
    EXPECT_EQ(h.http.count("102413"), 0); // an empty term does nothing

    // "乙" comes twice, and the repeat moves to the front rather than being stored again; five
    // terms are kept, so after "己" the list is 己, 乙, 戊, 丁, 丙 and "甲" has dropped.
    for (const char *term : {"甲", "乙", "丙", "丁", "戊", "乙", "己"}) {
        search(screen, QString::fromUtf8(term));
        h.flush();
    }
    EXPECT_EQ(SearchPhysicalExaminationViewController::storedHistory(), (QStringList{"己", "乙", "戊", "丁", "丙"}));
    // The term goes out as packageName, with the first page and a page size of 15, all as text.
    EXPECT_EQ(h.http.last("102413").args(), (QJsonObject{{"sysCode", "5830264"},
                                                         {"hosId", "1001"},
                                                         {"packageName", "己"},
                                                         {"currentPage", "1"},
                                                         {"pageSize", "15"}}));

    // The third history row moves to the front and is searched.
    screen->didSelectRowAtIndexPath(screen->tableViewSearchHistory(), 2);
    h.flush();
    // "戊" was at index 2 and moves to the front, while the others keep their order.
    EXPECT_EQ(SearchPhysicalExaminationViewController::storedHistory(), (QStringList{"戊", "己", "乙", "丁", "丙"}));
    EXPECT_EQ(h.http.last("102413").args().value("packageName"), "戊");

    // Clearing the history stores an empty array under the key instead of removing the key.
    screen->removeHistory();
    EXPECT_EQ(UserDefaultsUtils::valueWithKey("arrSearchPhysicalExaminationHistory"), QJsonValue(QJsonArray{}));
}

TEST(CheckupSearch, NoResultViewFollowsTheAnswer)
{
    ScreenHarness h;
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    h.http.answerData("102413", found(0));
    auto *screen = new SearchPhysicalExaminationViewController;
    openOverHome(h, screen);
    h.checkModel(screen->tableViewSearchResult());
    h.flush();
    // A zero-package answer shows the no-search view.
    search(screen, "无");
    h.flush();
    EXPECT_TRUE(screen->viewContainNoSearch()->isVisible());
    // The script is cleared so that the two-package answer replaces the empty one for the next
    // search.
    h.http.clearScript();
    h.http.answerData("102413", found(2));
    search(screen, "有");
    h.flush();
    EXPECT_FALSE(screen->viewContainNoSearch()->isVisible());
    // The screen's package list holds exactly the two answered packages.
    EXPECT_EQ(screen->arrPEList().size(), 2);
}

// A search that got no answer is asked again by "重新加载", and its results
// show in place of the failure view, not the history.
TEST(CheckupSearch, ReloadAsksAgainForTheTermThatGotNoAnswer)
{
    ScreenHarness h;
    ScreenHarness::chooseHospital(QStringLiteral("1001"), QStringLiteral("市一医院"));
    // Every "102413" request fails until the script is cleared.
    h.http.fail("102413");
    auto *screen = new SearchPhysicalExaminationViewController;
    openOverHome(h, screen);
    h.checkModel(screen->tableViewSearchResult());
    h.flush();
    // The term goes in through real focus, typing and Return, not through the `search` helper.
    ScreenHarness::tapInWindow(screen->searchbar());
    ScreenHarness::type(screen->searchbar(), QStringLiteral("体检"));
    ScreenHarness::pressKeyThroughWindow(screen->searchbar(), Qt::Key_Return);
    h.flush();
    TableView *results = screen->tableViewSearchResult();
    ASSERT_TRUE(results->isLoadFailedShown());

    h.http.clearScript();
    h.http.answerData("102413", found(2));
    ScreenHarness::tapInWindow(results->loadFailedView()->reloadButton());
    h.flush();
    // Two requests: the failed one and the reload, which sends the same term.
    EXPECT_EQ(h.http.count("102413"), 2);
    EXPECT_EQ(h.http.last("102413").args().value("packageName"), "体检");
    EXPECT_TRUE(results->isVisibleTo(screen));
    EXPECT_FALSE(screen->tableViewSearchHistory()->isVisibleTo(screen)) << "the results, not the history";
    EXPECT_FALSE(results->isLoadFailedShown());
    EXPECT_EQ(ScreenHarness::rows(results).size(), 2);
}

} // namespace
