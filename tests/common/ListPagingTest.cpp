/*
 * Tests ListPaging, which asks a table's list page by page, puts each answer into a TableModel,
 * and ends the table's refresh and load-more controls. PagedScreen builds a TableView and a
 * ListPaging in Pages mode, and its requester forwards each PageRequest to the virtual
 * requestPage. NumberList only records those requests, so the tests end them by hand, in any
 * order, with complete and show. ServiceList sends them through api() and the ScreenHarness's
 * scripted FakeHttpClient instead. The tests cover paging to the last page, how each ending ends
 * the controls, stale pages overtaken by a refresh, empty and failed states, and the refresh-only
 * mode.
 */
#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/ScreenHarness.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A screen whose list is paged: its table and its paging, as every list has them.
class PagedScreen : public BaseViewController
{
public:
    PagedScreen() : BaseViewController(PersonData::None) { }
    TableView *tableView() const { return m_table; }
    ListPager &pager() { return m_paging->pager(); }
    void reloadList() { m_paging->reload(); }
    void loadMore() { m_paging->loadMore(); }

protected:
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        // The table and the paging are built here rather than in the constructor, so tableView()
        // and pager() are null until the view loads. The requester lambda reaches the subclass's
        // requestPage because the object is fully constructed by then.
        m_table = new TableView(this);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_table);
        m_paging = new ListPaging(
            m_table, ListPaging::Mode::Pages, [this](const PageRequest &request) { requestPage(request); }, this);
        // The first test's tap on row 43 reaches NumberList::didSelectRow only through this
        // connection.
        connect(m_table, &TableView::rowTapped, this, [this](int section, int row) { didSelectRow(section, row); });
    }
    virtual void requestPage(const PageRequest &request) = 0;
    virtual void didSelectRow(int, int) { }

    TableView *m_table = nullptr;
    ListPaging *m_paging = nullptr;
};

// A list whose page requests the test ends by hand, step by step and in any
// order: each request keeps its PageRequest, and the test runs its complete
// step and its success step when it likes.
class NumberList : public PagedScreen
{
public:
    // Kept in the order they were asked: an index here is the request argument of complete,
    // succeed and answer.
    QList<PageRequest> requests;
    QList<int> tapped;

    void viewDidLoad() override
    {
        PagedScreen::viewDidLoad();
        // The pager is set before reloadList, so the first request already uses it. The 20 is the
        // same page length succeed numbers rows by.
        pager() = ListPager(20);
        // The model is set before the first reload, so an answer always has rows to fill.
        tableView()->setModel(&rows);
        tableView()->setRefreshEnabled(true);
        tableView()->setLoadMoreEnabled(true);
        // This makes request 0, for page 1, as soon as the view loads; the first test asserts it.
        reloadList();
    }
    QList<int> pagesAsked() const
    {
        QList<int> pages;
        for (const PageRequest &r : requests)
            pages << r.page;
        return pages;
    }
    // ListPaging::complete hands back a callable for that request, and the trailing () runs it at
    // once.
    void complete(int request) { m_paging->complete(requests.at(request))(); }
    void succeed(int request, int rowCount, int totalPages = -1)
    {
        const PageRequest r = requests.at(request);
        QList<int> page;
        for (int i = 0; i < rowCount; ++i)
            page << (r.page - 1) * 20 + i;
        m_paging->show(r, rows, page, totalPages);
    }
    // Ends a request as the request scope does: complete first, then success or nothing.
    void answer(int request, std::optional<int> rowCount, int totalPages = -1)
    {
        // complete runs before success, the same order the request scope uses. A nullopt rowCount
        // stands for an ending without an answer.
        complete(request);
        if (rowCount)
            succeed(request, *rowCount, totalPages);
    }
    // Each int is shown as its own display text; every other role stays empty.
    TableModel<int> rows{[](int row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); }};

protected:
    void requestPage(const PageRequest &request) override { requests.append(request); }
    void didSelectRow(int, int row) override { tapped << row; }
};

class PagedListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Putting the list under a NavigationController in a shown window loads its view, so
        // request 0 exists before each test body runs.
        window.setRootViewController(new NavigationController(list));
        window.makeKeyAndVisible();
        QApplication::processEvents();
    }
    TableView *table() const { return list->tableView(); }
    void scrollToEnd() const
    {
        QApplication::processEvents(); // the view lays out the rows it was given
        QScrollBar *bar = table()->listView()->verticalScrollBar();
        // Setting 0 first makes the move to maximum a real change even when the bar already sat at
        // the end, so each call scrolls to the end anew.
        bar->setValue(0);
        bar->setValue(bar->maximum());
    }

    AppWindow window;
    // The navigation controller owns the list; QPointer turns null if it is deleted.
    QPointer<NumberList> list = new NumberList;
};

TEST_F(PagedListTest, PagesAppendUntilTheLastAndTheEmptyStateWaitsForTheFirstAnswer)
{
    EXPECT_EQ(list->pagesAsked(), QList<int>{1}) << "the first page is asked when the view loads";
    EXPECT_FALSE(table()->isEmptyStateShown()) << "nothing known yet";
    // Page 1 of 3 with 20 rows, so one more page is still possible.
    list->answer(0, 20, 3);
    EXPECT_EQ(list->rows.rows().size(), 20);

    scrollToEnd();
    EXPECT_EQ(list->pagesAsked(), (QList<int>{1, 2}));
    EXPECT_TRUE(table()->isLoadingMore());
    // The load-more for page 2 is still unanswered, so scrolling again must not ask page 2 a
    // second time.
    scrollToEnd();
    EXPECT_EQ(list->pagesAsked(), (QList<int>{1, 2})) << "one page at a time";
    list->answer(1, 20, 3);
    EXPECT_FALSE(table()->isLoadingMore());
    EXPECT_EQ(list->rows.rows().value(39), 39);

    scrollToEnd();
    // Page 3 of 3 brings 4 rows: 20 + 20 + 4 = 44, and hasMore turns false.
    list->answer(2, 4, 3);
    EXPECT_EQ(list->rows.rows().size(), 44);
    EXPECT_FALSE(table()->hasMore());
    scrollToEnd();
    // Asks through ListPaging directly as well, to check that it too stops at the last page.
    list->loadMore();
    EXPECT_EQ(list->requests.size(), 3) << "nothing asked beyond the last page";
    EXPECT_FALSE(table()->isLoadingMore());

    // Row 43 is the last of the 44; its centre, clicked in the viewport, must reach didSelectRow
    // with row 43.
    QTest::mouseClick(table()->listView()->viewport(), Qt::LeftButton, {}, table()->rowRect(0, 43).center());
    EXPECT_EQ(list->tapped, QList<int>{43});
}

TEST_F(PagedListTest, EveryEndingOfARequestEndsItsControls)
{
    // With 5 pages in all, load-more stays possible after each reload's answer in the loop.
    list->answer(0, 20, 5);
    struct Case
    {
        const char *name;
        std::optional<int> rows;
    };
    // A nullopt case runs complete alone, which is how a failure, a transport error and a cancel
    // all end.
    const QList<Case> endings{{"success", 20}, {"failure, transport error or cancel", std::nullopt}};
    for (const Case &c : endings) {
        // Each pass makes a new request, and requests.size() - 1 is always the newest one.
        list->reloadList();
        table()->beginRefreshing();
        list->answer(int(list->requests.size()) - 1, c.rows, 5);
        EXPECT_FALSE(table()->isRefreshing()) << c.name;
        // The empty state follows the rows. It shows after a success only if no rows came, and
        // after a failure never while earlier rows remain.
        EXPECT_TRUE(table()->isEmptyStateShown() == list->rows.rows().isEmpty()) << c.name;

        scrollToEnd();
        ASSERT_TRUE(table()->isLoadingMore()) << c.name;
        list->answer(int(list->requests.size()) - 1, c.rows, 5);
        EXPECT_FALSE(table()->isLoadingMore()) << c.name;
    }
}

// Arrival orders of a stale page (request 1, a page 2 overtaken by a
// refresh) and of the refresh's own page 1 (request 2). Whatever the order,
// the stale page ends nothing and shows nothing; the refresh's page shows.
struct ArrivalCase
{
    const char *name;
    // 'c'/'s': complete/success of the stale request; 'C'/'S': of the refresh's.
    const char *order;
};

class ArrivalOrder : public PagedListTest, public ::testing::WithParamInterface<ArrivalCase>
{
};

TEST_P(ArrivalOrder, AStalePageIsDroppedWhateverOrderItsStepsArriveIn)
{
    const ArrivalCase c = GetParam();
    list->answer(0, 20, 5);
    // With page 1 of 5 shown, this scroll makes request 1, for page 2.
    scrollToEnd(); // request 1: page 2
    ASSERT_EQ(list->pagesAsked(), (QList<int>{1, 2}));
    table()->beginRefreshing();
    // The reload makes request 2, for page 1, while page 2 is still on its way.
    list->reloadList(); // request 2: page 1 again
    ASSERT_EQ(list->pagesAsked(), (QList<int>{1, 2, 1}));
    EXPECT_FALSE(table()->isLoadingMore()) << "the reload ends the load-more";

    bool refreshEnded = false;
    // The order string is run one letter at a time, and the checks repeat after each step.
    for (const char *step = c.order; *step; ++step) {
        switch (*step) {
        case 'c':
            list->complete(1);
            break;
        case 's':
            list->succeed(1, 20, 5);
            break;
        case 'C':
            list->complete(2);
            // Only the refresh's own complete may end the refresh; the stale request's complete
            // must leave it running.
            refreshEnded = true;
            break;
        case 'S':
            // Three rows on a 1-page list give rows 0, 1 and 2 and leave nothing more to load.
            list->succeed(2, 3, 1);
            break;
        }
        EXPECT_EQ(table()->isRefreshing(), !refreshEnded) << c.name << " after " << *step;
        for (int row : list->rows.rows())
            EXPECT_LT(row, 20) << c.name << ": no row of the stale page 2";
    }
    EXPECT_EQ(list->rows.rows(), (QList<int>{0, 1, 2})) << c.name;
    EXPECT_FALSE(table()->hasMore()) << c.name << ": the refresh's page count holds";
    EXPECT_FALSE(table()->isLoadingMore()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Orders, ArrivalOrder,
                         ::testing::Values(ArrivalCase{"stale success after its complete, before the refresh", "csCS"},
                                           ArrivalCase{"stale success before its complete", "scCS"},
                                           ArrivalCase{"stale page after the refresh's page", "CScs"},
                                           ArrivalCase{"stale success between the refresh's steps", "CsSc"},
                                           ArrivalCase{"refresh's success before its complete, stale last", "SCsc"},
                                           ArrivalCase{"stale complete only (a failure)", "cCS"}),
                         [](const ::testing::TestParamInfo<ArrivalCase> &info) { return std::to_string(info.index); });

// The same through the request scope and the scripted service: requests hang
// and their answers arrive in the case's order.
class ServiceList : public PagedScreen
{
public:
    TableModel<QString> rows{
        [](const QString &row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); }};

protected:
    void viewDidLoad() override
    {
        PagedScreen::viewDidLoad();
        tableView()->setModel(&rows);
        tableView()->setRefreshEnabled(true);
        tableView()->setLoadMoreEnabled(true);
        reloadList();
    }
    void requestPage(const PageRequest &request) override
    {
        // The page number goes out as a string. Errors::Silent leaves the ending to the list, and
        // .page hands the call the paging and its request.
        api()
            .call<QJsonObject>(QStringLiteral("100511"), {{QStringLiteral("page"), QString::number(request.page)}},
                               RequestScope::Errors::Silent)
            .page(m_paging, request)
            .success([this, request](const QJsonObject &answer) {
                QList<QString> page;
                for (const QJsonValue &name : answer.value(QStringLiteral("names")).toArray())
                    page << name.toString();
                // A missing totalPages reads as 0 through toInt.
                m_paging->show(request, rows, page, answer.value(QStringLiteral("totalPages")).toInt());
            });
    }
};

// Builds a success answer with code 0. For example, ("b", 2, 1) gives the names b0 and b1 and
// totalPages 1.
QJsonObject namesPage(const QString &prefix, int count, int totalPages)
{
    QJsonArray names;
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(i);
    return {{QStringLiteral("code"), 0},
            {QStringLiteral("data"),
             QJsonObject{{QStringLiteral("names"), names}, {QStringLiteral("totalPages"), totalPages}}}};
}

struct ServiceCase
{
    const char *name;
    bool staleFirst; // the overtaken page 2 is answered before the refresh's page 1
    bool staleFails; // the overtaken page 2 fails instead of answering
};

class ServiceArrival : public ::testing::TestWithParam<ServiceCase>
{
};

TEST_P(ServiceArrival, ARefreshDuringAPageLoadShowsOnlyTheRefreshedPage)
{
    const ServiceCase c = GetParam();
    ScreenHarness h;
    // The calls are scripted in order: the first load is answered with 15 rows of 3 pages, and the
    // next two calls hang until released.
    h.http.answer(QStringLiteral("100511"), namesPage(QStringLiteral("a"), 15, 3));
    h.http.hang(QStringLiteral("100511"));
    h.http.hang(QStringLiteral("100511"));
    auto *list = new ServiceList;
    h.showInStack(list);
    h.flush();
    ASSERT_EQ(list->rows.rows().size(), 15);

    // The load-more makes the stale page-2 call, and the reload then makes the fresh page-1 call.
    list->loadMore();
    list->tableView()->beginRefreshing();
    list->reloadList();
    ASSERT_EQ(h.http.count(QStringLiteral("100511")), 3);
    const QList<FakeHttpClient::Request> sent = h.http.requests();
    // The ids let each hanging call be released, or failed, on its own in the case's order.
    const FakeHttpClient::RequestId stale = sent.at(1).id;
    const FakeHttpClient::RequestId fresh = sent.at(2).id;
    EXPECT_EQ(sent.at(1).args().value(QStringLiteral("page")).toString(), QStringLiteral("2"));
    EXPECT_EQ(sent.at(2).args().value(QStringLiteral("page")).toString(), QStringLiteral("1"));

    const auto answerStale = [&] {
        if (c.staleFails)
            h.http.failHanging(stale);
        else
            h.http.releaseHanging(stale, namesPage(QStringLiteral("old"), 15, 3));
        h.flush();
        EXPECT_FALSE(list->rows.rows().contains(QStringLiteral("old0"))) << c.name << ": the stale page shows nothing";
    };
    if (c.staleFirst) {
        answerStale();
        EXPECT_TRUE(list->tableView()->isRefreshing()) << c.name << ": the stale page ends nothing";
        EXPECT_EQ(list->rows.rows().size(), 15) << c.name;
    }
    // The fresh page has 2 rows and 1 page, so it replaces the 15 rows and ends paging.
    h.http.releaseHanging(fresh, namesPage(QStringLiteral("b"), 2, 1));
    h.flush();
    if (!c.staleFirst)
        answerStale();
    EXPECT_EQ(list->rows.rows(), (QList<QString>{QStringLiteral("b0"), QStringLiteral("b1")})) << c.name;
    EXPECT_FALSE(list->tableView()->isRefreshing()) << c.name;
    EXPECT_FALSE(list->tableView()->hasMore()) << c.name << ": the last page";
    list->loadMore();
    h.flush();
    EXPECT_EQ(h.http.count(QStringLiteral("100511")), 3) << c.name << ": nothing asked beyond the last page";
}

INSTANTIATE_TEST_SUITE_P(Orders, ServiceArrival,
                         ::testing::Values(ServiceCase{"stale page first", true, false},
                                           ServiceCase{"stale page last", false, false},
                                           ServiceCase{"stale page fails first", true, true},
                                           ServiceCase{"stale page fails last", false, true}),
                         [](const ::testing::TestParamInfo<ServiceCase> &info) { return std::to_string(info.index); });

// However a page's call ends, the list says what is known: an empty answer
// shows the empty state; a refusal, with words or without, is no empty list
// and says so as a failure, and so does no answer at all, each offering to
// load again.
TEST(ListPagingEndings, AListThatGotNoAnswerSaysSoAndLoadsAgain)
{
    struct Case
    {
        const char *name;
        std::function<void(FakeHttpClient &)> script;
        bool emptyShown;
        bool failedShown;
        // A failure shows this text unless the refusal carried its own words.
        QString said = LoadFailedView::defaultText();
    };
    // A successful answer with no names must count as an empty list.
    const auto emptyAnswer = [](FakeHttpClient &http) { http.answer(QStringLiteral("100511"), namesPage("a", 0, 1)); };
    const auto refusal = [](FakeHttpClient &http) {
        http.answer(QStringLiteral("100511"), QJsonObject{{"code", 1}, {"messageOut", "查询失败"}});
    };
    const auto quietRefusal = [](FakeHttpClient &http) {
        http.answer(QStringLiteral("100511"), QJsonObject{{"code", 1}});
    };
    const auto unreachable = [](FakeHttpClient &http) { http.fail(QStringLiteral("100511")); };
    const auto clientError = [](FakeHttpClient &http) { http.fail(QStringLiteral("100511"), 9999); };
    const Case cases[] = {
        {"an empty answer", emptyAnswer, true, false},
        {"a refusal", refusal, false, true, QStringLiteral("查询失败")},
        {"a refusal without words", quietRefusal, false, true},
        {"no service", unreachable, false, true},
        {"the client's own transport error", clientError, false, true},
    };
    // Each case gets its own harness, so the scripts and requests of one case never reach the
    // next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        c.script(h.http);
        auto *list = new ServiceList;
        h.showInStack(list);
        h.flush();
        TableView *table = list->tableView();
        EXPECT_EQ(table->isEmptyStateShown(), c.emptyShown);
        EXPECT_EQ(table->isLoadFailedShown(), c.failedShown);
        // Only the failure cases go on to test the reload button.
        if (!c.failedShown)
            continue;
        EXPECT_EQ(table->loadFailedView()->label()->text(), c.said);

        h.http.clearScript();
        // The reload's call hangs, so the state while it loads can be checked before the answer
        // comes.
        h.http.hang(QStringLiteral("100511"));
        ScreenHarness::tapInWindow(table->loadFailedView()->reloadButton());
        EXPECT_EQ(h.http.count(QStringLiteral("100511")), 2) << "the first page again";
        EXPECT_EQ(h.http.last(QStringLiteral("100511")).args().value("page").toString(), QStringLiteral("1"));
        EXPECT_FALSE(table->isLoadFailedShown());
        EXPECT_FALSE(table->isEmptyStateShown()) << "nothing is known while the list loads";
        // Without an id, this releases the call that is hanging.
        h.http.releaseHanging(namesPage("b", 2, 1));
        h.flush();
        EXPECT_EQ(list->rows.rows(), (QList<QString>{QStringLiteral("b0"), QStringLiteral("b1")}));
        EXPECT_FALSE(table->isLoadFailedShown());

        // Rows already shown stay when a later load gets no answer.
        h.http.clearScript();
        h.http.fail(QStringLiteral("100511"));
        // The refresh's call fails. The two rows already shown stay, and no failure view covers
        // them.
        emit table->refreshRequested();
        h.flush();
        EXPECT_EQ(list->rows.rows().size(), 2);
        EXPECT_FALSE(table->isLoadFailedShown());
    }
}

TEST(ListPagingTest, ARefreshOnlyListReplacesItsRowsAndNeverLoadsMore)
{
    // Declared first, so the model outlives the table and the paging.
    TableModel<int> rows{[](int row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); }};
    auto *table = new TableView;
    // The owner is declared before paging, so paging is destroyed first and the table it holds
    // outlives it.
    std::unique_ptr<TableView> owner(table);
    table->setModel(&rows);
    // Load-more is enabled on the table, yet RefreshOnly mode must still never ask for more.
    table->setLoadMoreEnabled(true);
    QList<PageRequest> asked;
    ListPaging paging(
        table, ListPaging::Mode::RefreshOnly, [&](const PageRequest &r) { asked << r; }, nullptr);
    table->setRefreshEnabled(true);

    paging.reload();
    ASSERT_EQ(asked.size(), 1);
    // show returns true when it applies the answer.
    EXPECT_TRUE(paging.show(asked.at(0), rows, QList<int>{1, 2}));
    emit table->refreshRequested();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(1).page, 1) << "a refresh asks for the whole list again";
    EXPECT_FALSE(paging.show(asked.at(0), rows, QList<int>{9})) << "the answer before the refresh is stale";
    EXPECT_TRUE(paging.show(asked.at(1), rows, QList<int>{3}));
    EXPECT_EQ(rows.rows(), QList<int>{3}) << "every answer replaces the rows";
    paging.loadMore();
    // Both the direct call and the table's own signal are tried, and neither asks anything.
    emit table->loadMoreRequested();
    EXPECT_EQ(asked.size(), 2) << "nothing more to load";
    EXPECT_FALSE(table->hasMore());
    EXPECT_FALSE(table->isLoadingMore());
}

} // namespace
