#include "app/DemoService.h"

#include "common/BaseSearchViewController.h"
#include "platform/ui/TableView.h"
#include "registration/PrefessionalDepartmentViewController.h"
#include "registration/SearchDocViewController.h"
#include "reports/SearchPhysicalExaminationViewController.h"
#include "support/ScreenHarness.h"

#include <QJsonObject>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Named: the test program builds its sources as one, where another file's
// unnamed namespace holds names of its own.
namespace SearchFocus {

// A screen whose search field sends its search under the busy cover.
struct SearchScreen
{
    const char *name;
    const char *funcode;
    std::function<ViewController *()> make;
    std::function<QLineEdit *(ViewController *)> field;
    // The search screens' own: the results, not the history, after a search.
    bool keepsHistory;
};

QLineEdit *searchbarOf(ViewController *screen)
{
    return static_cast<BaseSearchViewController *>(screen)->searchbar();
}

const SearchScreen kScreens[] = {
    {"SearchDoc", "100511", [] { return new SearchDocViewController; }, searchbarOf, true},
    {"SearchPhysicalExamination", "102413", [] { return new SearchPhysicalExaminationViewController; }, searchbarOf,
     true},
    {"PrefessionalDepartment", "100508", [] { return new PrefessionalDepartmentViewController; },
     [](ViewController *screen) { return static_cast<PrefessionalDepartmentViewController *>(screen)->searchBar(); },
     false},
};

// How the search ends.
enum class Ending { NoAnswer, RefusedWithWords, RefusedQuietly };

const char *endingName(Ending ending)
{
    switch (ending) {
    case Ending::NoAnswer:
        return "NoAnswer";
    case Ending::RefusedWithWords:
        return "RefusedWithWords";
    case Ending::RefusedQuietly:
        break;
    }
    return "RefusedQuietly";
}

using Param = std::tuple<SearchScreen, Ending>;

class SearchFocusTest : public ::testing::TestWithParam<Param>
{
};

void PrintTo(const SearchScreen &screen, std::ostream *out)
{
    *out << screen.name;
}

} // namespace SearchFocus

using SearchFocus::Ending;
using SearchFocus::SearchFocusTest;

// A search that gets no usable answer, or a refusal, gives the focus back
// to its field, for the term to be mended or sent again; what was typed
// while the search was under the busy cover lands there, and a Return or a
// Space pressed meanwhile searches nothing, then or later. The search
// screens keep their results (the failure view, the refusal) in sight, not
// their history.
TEST_P(SearchFocusTest, ASearchWithoutAnAnswerGivesItsFieldTheFocusAndWhatWasTyped)
{
    const auto &[s, ending] = GetParam();
    const QString funcode = QString::fromLatin1(s.funcode);
    ScreenHarness h;
    ScreenHarness::signIn();
    ScreenHarness::chooseHospital();
    DemoService::storeParameterTable();
    h.http.answerOthersWith(&DemoService::answer);
    h.http.hang(funcode);
    ViewController *screen = s.make();
    h.showInStack(screen);
    h.flush();
    QLineEdit *field = s.field(screen);

    ScreenHarness::tapInWindow(field);
    ASSERT_TRUE(field->hasFocus());
    ScreenHarness::type(field, QStringLiteral("wang"));
    ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Return);
    ASSERT_TRUE(h.waitForRequest(funcode));
    h.flush();
    ASSERT_TRUE(ScreenHarness::busy(screen));
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_I, Qt::Key_Return, Qt::Key_Space})
        ScreenHarness::pressKeyThroughWindow(field, key);
    h.flush();
    EXPECT_EQ(field->text(), QStringLiteral("wang")) << "typed into the field under the cover";
    EXPECT_EQ(h.http.count(funcode), 1) << "a Return under the cover searched";

    switch (ending) {
    case Ending::NoAnswer:
        h.http.failEveryHanging(0);
        break;
    case Ending::RefusedWithWords:
        h.http.releaseHanging(QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
        break;
    case Ending::RefusedQuietly:
        h.http.releaseHanging(QJsonObject{{"code", 1}});
        break;
    }
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(screen));
    EXPECT_TRUE(field->hasFocus()) << "the search field has the focus back";
    EXPECT_EQ(field->text(), QStringLiteral("wangli")) << "what was typed under the cover was lost";
    EXPECT_EQ(h.http.count(funcode), 1) << "a Return or Space pressed under the cover searched once it went";
    if (s.keepsHistory) {
        auto *search = static_cast<BaseSearchViewController *>(screen);
        EXPECT_TRUE(search->tableViewSearchResult()->isVisibleTo(screen)) << "the results stay in sight";
        EXPECT_FALSE(search->tableViewSearchHistory()->isVisibleTo(screen)) << "not the history";
        EXPECT_TRUE(search->tableViewSearchResult()->isLoadFailedShown()) << "the results say how it ended";
    }

    // The term mended goes with the next Return.
    ScreenHarness::closeAlerts();
    h.flush();
    ScreenHarness::pressKeyThroughWindow(field, Qt::Key_Return);
    ASSERT_TRUE(h.waitForRequest(funcode, 2));
    const QJsonObject args = h.http.last(funcode).args();
    EXPECT_TRUE(args.value(QStringLiteral("docName")) == QJsonValue("wangli")
                || args.value(QStringLiteral("packageName")) == QJsonValue("wangli")
                || args.value(QStringLiteral("searchStr")) == QJsonValue("wangli"));
}

INSTANTIATE_TEST_SUITE_P(SearchScreens, SearchFocusTest,
                         ::testing::Combine(::testing::ValuesIn(SearchFocus::kScreens),
                                            ::testing::Values(Ending::NoAnswer, Ending::RefusedWithWords,
                                                              Ending::RefusedQuietly)),
                         [](const ::testing::TestParamInfo<SearchFocus::Param> &info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                    + SearchFocus::endingName(std::get<1>(info.param));
                         });
