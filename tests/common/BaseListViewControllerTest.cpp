/*
 * Tests the paging of BaseListViewController through NumberList, a subclass that queues every page
 * request and lets the test answer them one at a time, oldest first. The fixture puts the list in
 * a navigation stack inside a shown window, so its view loads and asks for page 1 before any test
 * runs. scrollToEnd drives load-more, and answer() ends a request the way its scope would: it runs
 * the stored complete step first, then shows rows only on success. The tests check that pages
 * append up to the last one, that every ending stops the refresh and load-more controls, and that
 * answers to requests made before a reload change nothing.
 */
#include "common/BaseListViewController.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/NavigationController.h"

#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A list whose page requests the test answers by hand, in any order. Each
// request keeps the complete step the base gave it; the test ends it as the
// request scope would: complete first, then success or nothing.
class NumberList : public BaseListViewController
{
public:
    // One request that has not been answered yet: the page it asked for and the complete step the
    // base handed out when it was asked.
    struct Pending
    {
        int page;
        std::function<void()> complete;
    };
    // Requests in the order they were asked; answer() always takes the front one, so requests are
    // answered oldest first.
    QList<Pending> pending;
    // Rows passed to didSelectRow, in the order they were tapped.
    QList<int> tapped;

    void viewDidLoad() override
    {
        BaseListViewController::viewDidLoad();
        // answer() numbers rows as if every page holds 20, so this pager size and that numbering
        // must stay in step.
        pager() = ListPager(20);
        tableView()->setModel(&rows);
        tableView()->setRefreshEnabled(true);
        tableView()->setLoadMoreEnabled(true);
    }
    // Ends the oldest request: with rows (success) or without (failure, transport error, cancel).
    void answer(std::optional<int> rowCount, int totalPages = -1)
    {
        // Precondition: at least one request is pending, because takeFirst needs a non-empty list.
        const Pending request = pending.takeFirst();
        // The complete step runs before showPage. On failure it is the only step that runs.
        request.complete();
        if (!rowCount)
            return;
        QList<int> page;
        // Each row's value is its absolute index. For example, row 3 of page 2 is (2 - 1) * 20 + 3
        // = 23, which is why the test can expect value(39) to be 39.
        for (int i = 0; i < *rowCount; ++i)
            page << (request.page - 1) * 20 + i;
        showPage(rows, page, totalPages);
    }
    // Each row shows its int for the display role and has no data for any other role.
    TableModel<int> rows{[](int row, int role) { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); }};

protected:
    // The complete step is taken at the moment of asking. The reload test shows that a step taken
    // before a reload later ends nothing and shows nothing.
    void requestPage(int page) override { pending.append({page, pageComplete()}); }
    void didSelectRow(int, int row) override { tapped << row; }
};

class BaseListViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The navigation stack takes the list; showing the window loads its view, and loading asks
        // for page 1.
        window.setRootViewController(new NavigationController(list));
        window.makeKeyAndVisible();
        // Lets the shown window finish its queued events before a test looks at the pending
        // requests.
        QApplication::processEvents();
    }
    TableView *table() const { return list->tableView(); }
    void scrollToEnd() const
    {
        QApplication::processEvents(); // the view lays out the rows it was given
        QScrollBar *bar = table()->listView()->verticalScrollBar();
        // Resetting to 0 first makes the jump to the maximum a real change of value even when the
        // view is already at the end. Without it, a second scroll would not count as a new scroll.
        bar->setValue(0);
        bar->setValue(bar->maximum());
    }
    QList<int> pagesAsked() const
    {
        QList<int> pages;
        for (const NumberList::Pending &p : list->pending)
            pages << p.page;
        return pages;
    }

    AppWindow window;
    // Once SetUp runs, the navigation stack owns the list. The QPointer turns null if the list is
    // deleted.
    QPointer<NumberList> list = new NumberList;
};

TEST_F(BaseListViewControllerTest, PagesAppendUntilTheLastAndTheEmptyStateWaitsForTheFirstAnswer)
{
    EXPECT_EQ(pagesAsked(), QList<int>{1}) << "the first page is asked when the view loads";
    EXPECT_FALSE(table()->isEmptyStateShown()) << "nothing known yet";
    list->answer(20, 3);
    EXPECT_EQ(list->rows.rows().size(), 20);

    // Pages 1 and 2 hold 20 rows each and page 3 holds 4, giving 44 rows in total. After page 3 of
    // 3, hasMore is false.
    scrollToEnd();
    EXPECT_EQ(pagesAsked(), QList<int>{2});
    EXPECT_TRUE(table()->isLoadingMore());
    scrollToEnd();
    // Scrolling again while page 2 is still pending asks for nothing new.
    EXPECT_EQ(pagesAsked(), QList<int>{2}) << "one page at a time";
    list->answer(20, 3);
    EXPECT_FALSE(table()->isLoadingMore());
    EXPECT_EQ(list->rows.rows().value(39), 39);

    scrollToEnd();
    list->answer(4, 3);
    EXPECT_EQ(list->rows.rows().size(), 44);
    EXPECT_FALSE(table()->hasMore());
    scrollToEnd();
    EXPECT_TRUE(list->pending.isEmpty()) << "nothing asked beyond the last page";

    // Clicking the centre of row 43 in section 0 must reach didSelectRow with row 43.
    QTest::mouseClick(table()->listView()->viewport(), Qt::LeftButton, {}, table()->rowRect(0, 43).center());
    EXPECT_EQ(list->tapped, QList<int>{43});
}

TEST_F(BaseListViewControllerTest, EveryEndingOfARequestEndsItsControls)
{
    list->answer(20, 5);
    struct Case
    {
        const char *name;
        std::optional<int> rows;
    };
    // With nullopt, answer() only runs the complete step, which covers failure, transport error
    // and cancel alike.
    const QList<Case> endings{{"success", 20}, {"failure, transport error or cancel", std::nullopt}};
    for (const Case &c : endings) {
        list->reloadList();
        table()->beginRefreshing();
        list->answer(c.rows, 5);
        EXPECT_FALSE(table()->isRefreshing()) << c.name;
        // Compares against whatever rows exist, because after a failed reload the rows from
        // earlier answers stay in the list.
        EXPECT_TRUE(table()->isEmptyStateShown() == list->rows.rows().isEmpty()) << c.name;

        scrollToEnd();
        // ASSERT rather than EXPECT, because without a load-more request the next answer() would
        // take from an empty queue.
        ASSERT_TRUE(table()->isLoadingMore()) << c.name;
        list->answer(c.rows, 5);
        EXPECT_FALSE(table()->isLoadingMore()) << c.name;
    }
}

TEST_F(BaseListViewControllerTest, AReloadDropsAnswersToTheListBeforeIt)
{
    list->answer(20, 5);
    scrollToEnd();                       // page 2 on its way
    table()->beginRefreshing();
    list->reloadList();                  // page 1 again
    // The queue holds the stale page 2 first, then the page 1 that the reload asked for.
    EXPECT_EQ(pagesAsked(), (QList<int>{2, 1}));
    EXPECT_FALSE(table()->isLoadingMore()) << "the reload ends the load-more";

    // This takes the oldest request, which is page 2 from before the reload. The list keeps its 20
    // rows.
    list->answer(20, 5);                 // the old page 2 arrives late
    EXPECT_TRUE(table()->isRefreshing()) << "a stale answer ends nothing";
    EXPECT_EQ(list->rows.rows().size(), 20) << "and shows nothing";
    // Three rows out of 1 page replace the list with 0, 1, 2 and leave nothing more to load.
    list->answer(3, 1);
    EXPECT_FALSE(table()->isRefreshing());
    EXPECT_EQ(list->rows.rows(), (QList<int>{0, 1, 2}));
    EXPECT_FALSE(table()->hasMore());
}

} // namespace
