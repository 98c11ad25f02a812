/*
 * Exercises the hospital chooser against a scripted HTTP layer. SetUp registers fake destination
 * screens and answers the list request with five hospitals whose flags differ, and open shows the
 * chooser pushed or presented and waits for that request. Tests then read the rows as shown, with
 * * for dimmed ones. They type into the search bar, tap rows, and check what user defaults hold,
 * which screen follows with what properties, and what the delegate hears. Later tests replace the
 * script to check refused, unanswered and list-less answers, and the failure view's reload.
 */
#include "HospitalsScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "hospitals/ChooseHospitalViewController.h"
#include "hospitals/HospitalSearchTableViewCell.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/NavigationController.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

// Records the hosId of each hospital reported chosen, in order.
class RecordingDelegate : public ChooseHospitalViewControllerDelegate
{
public:
    // Only the id is kept, which is all the tests compare.
    void chooseHospital(const SingleHospital &hospital) override { chosen << hospital.hosId; }
    QStringList chosen;
};

class ChooseHospitalViewControllerTest : public HospitalsScreenTest
{
protected:
    void SetUp() override
    {
        HospitalsScreenTest::SetUp();
        // Fake screens are registered by class name with the properties the chooser is expected to
        // set, so tests can read those properties back from the top screen.
        registerFakeScreen(QStringLiteral("ChooseDepartmentViewController"), {QStringLiteral("fromTag")});
        registerFakeScreen(QStringLiteral("HospitalGuideViewController"), {QStringLiteral("isfromAreaHosGuidance")});
        registerFakeScreen(QStringLiteral("FollowCenterViewController"));
        // Outside fromTag 5 only hospitals whose third field is "0" are listed, so 3 ("1") and 4
        // (absent) are hidden. Hospital 2 has ifClick "1" and is dimmed. Hospital 5 has no short
        // name, so its full name is what gets stored.
        http.answerData(
            QStringLiteral("300105"),
            QJsonObject{{QStringLiteral("rowCount"), QStringLiteral("5")},
                        {QStringLiteral("hosList"), QJsonArray{hospital("1", "Alpha 医院", "0", nullptr, "甲"),
                                                               hospital("2", "BETA 中医院", "0", "1", "乙"),
                                                               hospital("3", "Gamma 隐藏院", "1", nullptr, "丙"),
                                                               hospital("4", "Delta 无标记", nullptr, nullptr, "丁"),
                                                               hospital("5", "beta 分院", "0", nullptr, nullptr)}}});
    }

    // Shows the screen as the stack's second screen (pushed) or presented in its own stack.
    ChooseHospitalViewController *open(int fromTag, bool presented = false)
    {
        auto *home = new ViewController;
        home->setObjectName(QStringLiteral("home"));
        showInStack(home);
        auto *choose = new ChooseHospitalViewController;
        // The tag is cast from an int, so tests can pass values the enum may not name, such as 9.
        choose->setFromTag(HospitalChoice::FromTag(fromTag));
        choose->setTitle(QStringLiteral("手机挂号"));
        if (presented)
            home->presentViewController(new NavigationController(choose), false);
        else
            stack->pushViewController(choose, false);
        checkModel(choose->tableHospital());
        checkModel(choose->searchResultsTable());
        // Every open waits for the list request, so the rows are in place when open returns.
        EXPECT_TRUE(waitForRequest(QStringLiteral("300105")));
        flush();
        return choose;
    }

    // The rows as shown: the name, and "*" when the row is dimmed.
    static QStringList rows(TableView *table)
    {
        QStringList out;
        const QAbstractItemModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // DimmedRole marks a hospital that is shown but cannot be chosen normally; it appears
            // here as a trailing *.
            out << index.data().toString()
                       + (index.data(HospitalSearchTableViewCell::DimmedRole).toBool() ? QStringLiteral("*")
                                                                                       : QString());
        }
        return out;
    }

    // Key presses for Latin text; other text arrives as an input method would commit it.
    static void type(QLineEdit *field, const QString &text)
    {
        // If any character is at or above 128, the whole text goes through insert, since key
        // clicks cannot type Chinese characters.
        bool latin = true;
        for (QChar ch : text)
            latin = latin && ch.unicode() < 128;
        if (latin)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
    }
};

struct ChooseHospitalList
{
    int fromTag;
    QStringList rows;
};

class ChooseHospitalListTest : public ChooseHospitalViewControllerTest,
                               public ::testing::WithParamInterface<ChooseHospitalList>
{
};

struct ChooseHospitalSearch
{
    int fromTag;
    const char *text;
    QStringList found;
};

class ChooseHospitalSearchTest : public ChooseHospitalViewControllerTest,
                                 public ::testing::WithParamInterface<ChooseHospitalSearch>
{
};

} // namespace

TEST_P(ChooseHospitalListTest, ListsAndDimsByFromTag)
{
    const ChooseHospitalList &c = GetParam();
    ChooseHospitalViewController *choose = open(c.fromTag);
    EXPECT_EQ(rows(choose->tableHospital()), c.rows);
    const QJsonObject args = http.last(QStringLiteral("300105")).args();
    // The list is asked for in one request: page 1 of up to 1000 hospitals, with empty division,
    // order and search. Search therefore runs over the loaded rows.
    EXPECT_EQ(args, (QJsonObject{{"sysCode", "5830264"},
                                 {"divisionCode", ""},
                                 {"page", "1"},
                                 {"pageSize", "1000"},
                                 {"orderStr", ""},
                                 {"searchStr", ""}}));
}

// Only fromTag 5 lists every hospital and dims none; tags 0, 3, 6 and 9 list and dim alike.
INSTANTIATE_TEST_SUITE_P(FromTags, ChooseHospitalListTest,
                         ::testing::Values(ChooseHospitalList{0, {"Alpha 医院", "BETA 中医院*", "beta 分院"}},
                                           ChooseHospitalList{3, {"Alpha 医院", "BETA 中医院*", "beta 分院"}},
                                           ChooseHospitalList{6, {"Alpha 医院", "BETA 中医院*", "beta 分院"}},
                                           // unknown tags behave as 0
                                           ChooseHospitalList{9, {"Alpha 医院", "BETA 中医院*", "beta 分院"}},
                                           ChooseHospitalList{5,
                                                              {"Alpha 医院", "BETA 中医院", "Gamma 隐藏院",
                                                               "Delta 无标记", "beta 分院"}}));

TEST_P(ChooseHospitalSearchTest, IgnoresCaseAndSearchesOnlyListedHospitals)
{
    const ChooseHospitalSearch &c = GetParam();
    ChooseHospitalViewController *choose = open(c.fromTag);
    type(choose->searchBar(), QString::fromUtf8(c.text));
    // Typing hides the hospital table and shows the results table in its place.
    EXPECT_TRUE(choose->searchResultsTable()->isVisibleTo(choose));
    EXPECT_FALSE(choose->tableHospital()->isVisibleTo(choose));
    EXPECT_EQ(rows(choose->searchResultsTable()), c.found);
    // An empty result shows the table's empty state, and any match hides it.
    EXPECT_EQ(choose->searchResultsTable()->isEmptyStateShown(), c.found.isEmpty());
}

// "beta" finds both BETA and beta, so matching ignores case. "gamma" finds nothing under tag 0
// because Gamma is not listed there, but "GAMMA" finds it under tag 5.
INSTANTIATE_TEST_SUITE_P(Texts, ChooseHospitalSearchTest,
                         ::testing::Values(ChooseHospitalSearch{0, "beta", {"BETA 中医院*", "beta 分院"}},
                                           // nothing found: the empty state says so
                                           ChooseHospitalSearch{0, "gamma", {}},
                                           ChooseHospitalSearch{5, "GAMMA", {"Gamma 隐藏院"}},
                                           ChooseHospitalSearch{0, "医院", {"Alpha 医院", "BETA 中医院*"}}));

TEST_F(ChooseHospitalViewControllerTest, ChoosingStoresTheHospitalAndResetsTheDepartment)
{
    // Hospital 1 and a department are already stored before the chooser opens.
    UserDefaultsUtils::saveWithDic(
        QJsonObject{{"selectHosId", "1"}, {"selectHosName", "甲"}, {"selectDeptName", "内科"}, {"selectDeptId", "D9"}});
    ChooseHospitalViewController *choose = open(0);

    // The hospital already chosen: nothing stored changes, the screen still goes on.
    ScreenHarness::tapRow(choose->tableHospital(), 0, 0);
    // Choosing hospital 1 again leaves the stored department untouched.
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectDeptName"), QStringLiteral("内科"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectDeptId"), QStringLiteral("D9"));
    ASSERT_TRUE(
        waitUntil([&] { return top() && top()->objectName() == QLatin1String("ChooseDepartmentViewController"); }));
    // From the chooser, the department screen gets fromTag 2 and no title.
    EXPECT_EQ(top()->property("fromTag").toInt(), 2);
    EXPECT_TRUE(top()->title().isEmpty());
    stack->popViewControllerAnimated(false);

    // Another hospital, found by search: stored with its short name, department reset.
    type(choose->searchBar(), QStringLiteral("分院"));
    // Row 0 of the results is beta 分院, hospital 5, the only match for 分院.
    ScreenHarness::tapRow(choose->searchResultsTable(), 0, 0);
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosId"), QStringLiteral("5"));
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosName"), QStringLiteral("beta 分院")); // no short name
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectDeptName"), QStringLiteral("请选择科室"));
    // The department id no longer holds a text once another hospital is chosen.
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("selectDeptId").isString());
}

TEST_F(ChooseHospitalViewControllerTest, BlockedHospitalDoesNothingExceptForTheGuide)
{
    RecordingDelegate delegate;
    ChooseHospitalViewController *choose = open(0);
    choose->setDeleagte(&delegate);
    ScreenHarness::tapRow(choose->tableHospital(), 0, 1); // BETA, ifClick "1"
    flush();
    // Under tag 0 a dimmed hospital neither moves on, nor tells the delegate, nor stores anything.
    EXPECT_EQ(top(), choose);
    EXPECT_TRUE(delegate.chosen.isEmpty());
    EXPECT_FALSE(UserDefaultsUtils::valueWithKey("selectHosId").isString());

    // Clearing the root and running deferred deletes gives the next open a fresh stack.
    window.setRootViewController(nullptr);
    flushDeletes();
    choose = open(5);
    choose->setDeleagte(&delegate);
    // Under tag 5 the same dimmed hospital opens the guide, titled with its full name. The
    // delegate hears of it and its short name 乙 is stored.
    ScreenHarness::tapRow(choose->tableHospital(), 0, 1);
    ASSERT_TRUE(
        waitUntil([&] { return top() && top()->objectName() == QLatin1String("HospitalGuideViewController"); }));
    EXPECT_EQ(top()->title(), QStringLiteral("BETA 中医院"));
    EXPECT_TRUE(top()->property("isfromAreaHosGuidance").toBool());
    EXPECT_EQ(delegate.chosen, QStringList{"2"});
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosName"), QStringLiteral("乙"));
}

TEST_F(ChooseHospitalViewControllerTest, GoesOnByFromTag)
{
    // Follow-up centre titled with the full name.
    ChooseHospitalViewController *choose = open(6);
    ScreenHarness::tapRow(choose->tableHospital(), 0, 0);
    ASSERT_TRUE(waitUntil([&] { return top() && top()->objectName() == QLatin1String("FollowCenterViewController"); }));
    // The follow-up centre is titled with the full name, not the short name.
    EXPECT_EQ(top()->title(), QStringLiteral("Alpha 医院"));
    window.setRootViewController(nullptr);
    flushDeletes();

    // Presented for a form: the choice closes the screen and the delegate hears of it.
    for (int fromTag : {3, 4}) {
        RecordingDelegate delegate;
        choose = open(fromTag, true);
        choose->setDeleagte(&delegate);
        // Presented in its own stack under tags 3 and 4, the chooser gets a back arrow. Pushed
        // under tag 0, below, it has none.
        ASSERT_FALSE(choose->navigationItem()->leftBarButtonItems().isEmpty()) << fromTag; // the back arrow
        ScreenHarness::tapRow(choose->tableHospital(), 0, 2);
        // Row 2 is beta 分院, hospital 5, and choosing it dismisses the presented stack.
        EXPECT_TRUE(waitUntil([&] { return presentedRoot() == nullptr; })) << fromTag;
        EXPECT_EQ(delegate.chosen, QStringList{"5"});
        window.setRootViewController(nullptr);
        flushDeletes();
    }

    // The department screen not built: the choice is kept and the user told.
    switchOff(QStringLiteral("ChooseDepartmentViewController"));
    choose = open(0);
    EXPECT_TRUE(choose->navigationItem()->leftBarButtonItems().isEmpty());
    ScreenHarness::tapRow(choose->tableHospital(), 0, 0);
    flush();
    EXPECT_EQ(top(), choose);
    // The alert has an empty title and 暂无数据, while hospital 1 stays stored because the choice was
    // kept.
    EXPECT_EQ(alerts(), QStringList{"|暂无数据"});
    EXPECT_EQ(UserDefaultsUtils::stringWithKey("selectHosId"), QStringLiteral("1"));
}

TEST_F(ChooseHospitalViewControllerTest, TitleAndFailure)
{
    ChooseHospitalViewController *choose = open(0);
    // With no stored division name, the title is 医院列表; with one, the title is that name.
    EXPECT_EQ(choose->title(), QStringLiteral("医院列表"));
    window.setRootViewController(nullptr);
    flushDeletes();

    UserDefaultsUtils::saveValue(QStringLiteral("示范市"), QStringLiteral("divisionName"));
    http.clearScript();
    // Code 1 with messageOut is a refusal. Its message is alerted under the app's name and shown
    // in the failure view, and no hospital model is kept.
    http.answer(QStringLiteral("300105"), QJsonObject{{"code", 1}, {"messageOut", "医院列表加载失败"}});
    choose = open(0);
    EXPECT_EQ(choose->title(), QStringLiteral("示范市"));
    ASSERT_TRUE(waitUntil([] { return !alerts().isEmpty(); }));
    EXPECT_EQ(alerts(), QStringList{BundleInfo::displayName() + QStringLiteral("|医院列表加载失败")});
    EXPECT_EQ(choose->tableHospital()->model()->rowCount(), 0);
    // A refusal is no empty list: the table says it, with "重新加载".
    EXPECT_FALSE(choose->tableHospital()->isEmptyStateShown());
    EXPECT_TRUE(choose->tableHospital()->isLoadFailedShown());
    EXPECT_EQ(choose->tableHospital()->loadFailedView()->label()->text(), QStringLiteral("医院列表加载失败"));
    EXPECT_FALSE(choose->hosModel().has_value());
}

// With the service gone the list says the connection failed, not that there
// are no hospitals, and "重新加载" asks again; an answer without hospitals
// still says "暂无数据".
TEST_F(ChooseHospitalViewControllerTest, AListThatGotNoAnswerOffersToLoadAgain)
{
    struct Case
    {
        const char *name;
        int errorCode; // of the transport failure; 0: an answer without hospitals
    };
    // Both transport failures, the client's cannot-connect code and another code, show the failure
    // view without an alert. An empty hosList shows the empty state instead.
    const Case cases[] = {{"the service cannot be reached", QtHttpClient::CannotConnectCode},
                          {"the client's own transport error", 9999},
                          {"an answer without hospitals", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh window, no alerts, no script and no recorded requests, so
        // the counts below start at one.
        window.setRootViewController(nullptr);
        flushDeletes();
        ScreenHarness::closeAlerts();
        http.clearScript();
        http.clearRequests();
        if (c.errorCode)
            http.fail(QStringLiteral("300105"), c.errorCode);
        else
            http.answerData(QStringLiteral("300105"), QJsonObject{{QStringLiteral("hosList"), QJsonArray{}}});
        ChooseHospitalViewController *choose = open(0);
        TableView *list = choose->tableHospital();
        EXPECT_EQ(list->isLoadFailedShown(), c.errorCode != 0);
        EXPECT_EQ(list->isEmptyStateShown(), c.errorCode == 0);
        if (c.errorCode == 0) {
            EXPECT_EQ(qobject_cast<QLabel *>(list->emptyView())->text(), QStringLiteral("暂无数据"));
            continue;
        }
        EXPECT_EQ(list->loadFailedView()->label()->text(), QStringLiteral("加载失败，请检查网络后重试"));
        EXPECT_FALSE(busy(choose));
        // The list says it; the client's own words for its error are no refusal to show.
        EXPECT_TRUE(alerts().isEmpty());
        ScreenHarness::closeAlerts();
        flush();

        // The service is back: the tap asks for the list again, which replaces the failure.
        http.clearScript();
        // The repeat request is held unanswered, so the state while loading can be checked before
        // releaseHanging answers it.
        http.hang(QStringLiteral("300105"));
        ScreenHarness::tapInWindow(list->loadFailedView()->reloadButton());
        EXPECT_EQ(http.count(QStringLiteral("300105")), 2);
        EXPECT_FALSE(list->isLoadFailedShown());
        // While the request is outstanding, neither the failure view nor the empty state shows.
        EXPECT_FALSE(list->isEmptyStateShown()) << "nothing is known while the list loads";
        const QJsonObject oneHospital{
            {QStringLiteral("rowCount"), QStringLiteral("1")},
            {QStringLiteral("hosList"), QJsonArray{hospital("1", "Alpha 医院", "0", nullptr, "甲")}}};
        // The released answer is the whole envelope, with code 0 and the list under data, whereas
        // answerData is given the data part alone.
        http.releaseHanging(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), oneHospital}});
        flush();
        EXPECT_EQ(rows(list), QStringList{QStringLiteral("Alpha 医院")});
        EXPECT_FALSE(list->isLoadFailedShown());
        EXPECT_FALSE(list->isEmptyStateShown());
    }
}

// An answer that names no list is not known: the failure view says so, keys
// pressed over it start no search, and one "重新加载" answered with the
// hospitals lists them.
TEST_F(ChooseHospitalViewControllerTest, AListAnsweredWithoutOneLoadsAgainIntoItsRows)
{
    struct Case
    {
        const char *name;
        QJsonValue data;
    };
    // An empty object or an empty array names no hosList, so the list counts as unknown rather
    // than empty.
    const Case cases[] = {{"an empty object", QJsonObject{}}, {"an empty list", QJsonArray{}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window.setRootViewController(nullptr);
        flushDeletes();
        ScreenHarness::closeAlerts();
        http.clearScript();
        http.clearRequests();
        http.answerData(QStringLiteral("300105"), c.data);
        ChooseHospitalViewController *choose = open(0);
        TableView *list = choose->tableHospital();
        EXPECT_TRUE(list->isLoadFailedShown());
        EXPECT_FALSE(list->isEmptyStateShown());
        // Space and Return pressed through the window must neither reach the search bar nor start
        // a search while the failure view shows.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            ScreenHarness::pressKeyThroughWindow(&window, key);
            flush();
        }
        EXPECT_EQ(choose->searchBar()->text(), QString());
        EXPECT_TRUE(list->isLoadFailedShown());

        http.clearScript();
        http.answerData(
            QStringLiteral("300105"),
            QJsonObject{{QStringLiteral("rowCount"), QStringLiteral("1")},
                        {QStringLiteral("hosList"), QJsonArray{hospital("1", "Alpha 医院", "0", nullptr, "甲")}}});
        const int asked = http.count(QStringLiteral("300105"));
        ScreenHarness::tapInWindow(list->loadFailedView()->reloadButton());
        flush();
        // One tap on reload makes exactly one further request, and its answer fills the rows.
        EXPECT_EQ(http.count(QStringLiteral("300105")), asked + 1);
        EXPECT_EQ(rows(list), QStringList{QStringLiteral("Alpha 医院")});
        EXPECT_FALSE(list->isLoadFailedShown());
        EXPECT_FALSE(list->isEmptyStateShown());
    }
}

// A search over a list that got no answer says so too, not "暂无数据", and
// its "重新加载" asks for the list, whose hospitals the search then finds.
TEST_F(ChooseHospitalViewControllerTest, ASearchOverAListWithoutAnAnswerSaysSo)
{
    http.clearScript();
    // The list request fails at the transport, so the search runs over a list that was never
    // answered.
    http.fail(QStringLiteral("300105"), QtHttpClient::CannotConnectCode);
    ChooseHospitalViewController *choose = open(0);
    TableView *results = choose->searchResultsTable();
    type(choose->searchBar(), QStringLiteral("Alpha"));
    flush();
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->isEmptyStateShown());
    // The results table shows the failure too, rather than its empty state.
    ASSERT_TRUE(results->isLoadFailedShown());

    http.clearScript();
    http.answerData(
        QStringLiteral("300105"),
        QJsonObject{{QStringLiteral("rowCount"), QStringLiteral("1")},
                    {QStringLiteral("hosList"), QJsonArray{hospital("1", "Alpha 医院", "0", nullptr, "甲")}}});
    // The results table's own reload asks for the whole list, and the typed search then finds
    // Alpha in it.
    ScreenHarness::tapInWindow(results->loadFailedView()->reloadButton());
    flush();
    EXPECT_EQ(http.count(QStringLiteral("300105")), 2);
    EXPECT_EQ(rows(results), QStringList{QStringLiteral("Alpha 医院")});
    EXPECT_FALSE(results->isLoadFailedShown());

    // A search that finds nothing in an answered list says so.
    choose->searchBar()->clear();
    type(choose->searchBar(), QStringLiteral("Zeta"));
    flush();
    // Over an answered list, a search that matches nothing shows the empty state rather than the
    // failure view.
    EXPECT_TRUE(results->isEmptyStateShown());
}
