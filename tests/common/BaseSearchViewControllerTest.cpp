/*
 * Tests BaseSearchViewController through TermSearch. TermSearch fills the history and result
 * models, swaps which table is visible when a search is run, and records every call the base makes
 * as a string. The fixture pushes the search screen over a plain root so that cancel has somewhere
 * to pop back to, and it makes the window active so that focus changes reach the search field. The
 * tests cover what the base puts in the navigation bar, the remove button's style, how a search
 * and a fresh focus switch between the history and result tables, and the bare base having no
 * models.
 */
#include "common/BaseSearchViewController.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/TableModel.h"

#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Cell text for both models: the string itself for the display role, nothing for any other role.
QVariant text(const QString &row, int role)
{
    return role == Qt::DisplayRole ? QVariant(row) : QVariant();
}

// A search screen with a fixed history and result list, recording what the base asks of it.
class TermSearch : public BaseSearchViewController
{
public:
    TableModel<QString> history{text};
    TableModel<QString> results{text};
    // One entry per call from the base: "search <text>", "history <row>", "result <row>" or
    // "remove".
    QStringList calls;

    void viewDidLoad() override
    {
        BaseSearchViewController::viewDidLoad();
        tableViewSearchHistory()->setModel(&history);
        tableViewSearchResult()->setModel(&results);
        // 127 differs from the default of 44, so the test can tell that this subclass's height
        // reached the result table.
        tableViewSearchResult()->cellDelegate()->setRowHeight(127);
        // Two history rows are set as the view loads; the tests expect exactly two.
        history.setRows({QStringLiteral("内科"), QStringLiteral("张医生")});
    }
    void didSelectRowAtIndexPath(TableView *table, int row) override
    {
        // Tells the two tables apart by pointer, so the entry names the table that was tapped.
        calls << (table == tableViewSearchHistory() ? QStringLiteral("history %1") : QStringLiteral("result %1"))
                     .arg(row);
    }
    void searchBarSearchButtonClicked() override
    {
        calls << QStringLiteral("search ") + searchbar()->text();
        // The result rows are fixed and do not depend on the search text.
        results.setRows({QStringLiteral("李医生"), QStringLiteral("王医生"), QStringLiteral("赵医生")});
        setTableHidden(tableViewSearchHistory(), true);
        setTableHidden(tableViewSearchResult(), false);
    }
    void removeHistory() override
    {
        calls << QStringLiteral("remove");
        // Clearing the model is what makes the history row count drop to 0 after a remove.
        history.clear();
    }
};

class BaseSearchViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(nav);
        window.makeKeyAndVisible();
        nav->pushViewController(search, false);
        // Without an active window the search field would not get the focus-in that brings the
        // history back.
        QApplication::setActiveWindow(&window);
    }
    AppWindow window;
    QPointer<NavigationController> nav = new NavigationController(new ViewController);
    QPointer<TermSearch> search = new TermSearch;
};

}

TEST_F(BaseSearchViewControllerTest, PutsTheSearchFieldAndCancelIntoTheBar)
{
    QLineEdit *field = search->searchbar();
    ASSERT_NE(field, nullptr);
    // The base gives the search field a fixed size of 245 by 30 and places it as the only left bar
    // item.
    EXPECT_EQ(field->size(), QSize(245, 30));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("请输入搜索关键词"));
    ASSERT_EQ(search->navigationItem()->leftBarButtonItems().size(), 1);
    EXPECT_EQ(search->navigationItem()->leftBarButtonItems().first()->customView(), field);
    ASSERT_EQ(search->navigationItem()->rightBarButtonItems().size(), 1);
    BarButtonItem *cancel = search->navigationItem()->rightBarButtonItems().first();
    EXPECT_EQ(cancel->title(), QStringLiteral("取消"));

    const QString style = search->removeBtn()->styleSheet();
    EXPECT_TRUE(style.contains(QStringLiteral("border-radius: 4px")));
    // The default remove button's style includes the theme colour.
    EXPECT_TRUE(style.contains(Theme::themeColor().name()));
    auto *other = new QPushButton(search);
    // Setting a new remove button restyles it with a half-pixel border in the theme colour.
    search->setRemoveBtn(other);
    EXPECT_EQ(search->removeBtn(), other);
    EXPECT_TRUE(other->styleSheet().contains(QStringLiteral("0.5px solid ") + Theme::themeColor().name()));

    cancel->trigger();
    // Cancel pops the search screen. Deferred deletions are run here before the stack is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(BaseSearchViewControllerTest, RowsComeFromTheSubclassAndTypingBringsTheHistoryBack)
{
    TableView *history = search->tableViewSearchHistory();
    ASSERT_EQ(history->model()->rowCount(), 2);
    // History rows keep the default height of 44.
    EXPECT_EQ(history->rowRect(0, 0).height(), 44);
    EXPECT_EQ(history->model()->index(1).data().toString(), QStringLiteral("张医生"));
    // Both tables share the header and footer views that the controller exposes.
    EXPECT_EQ(history->tableHeaderView(), search->tableHeaderView());
    EXPECT_EQ(history->tableFooterView(), search->tableFooterView());

    search->searchbar()->setText(QStringLiteral("医生"));
    // Return in the field reaches searchBarSearchButtonClicked, which fills the results and swaps
    // the tables.
    QTest::keyClick(search->searchbar(), Qt::Key_Return);
    TableView *results = search->tableViewSearchResult();
    ASSERT_EQ(results->model()->rowCount(), 3);
    EXPECT_EQ(results->rowRect(0, 2).height(), 127);
    EXPECT_TRUE(search->isTableHidden(history));
    EXPECT_FALSE(search->isTableHidden(results));

    QTest::mouseClick(results->listView()->viewport(), Qt::LeftButton, {}, results->rowRect(0, 1).center());
    // The entries keep their order: the search comes first, then the tap on result row 1.
    EXPECT_EQ(search->calls, QStringList({QStringLiteral("search 医生"), QStringLiteral("result 1")}));

    // Starting to type again shows the history over the results.
    search->searchbar()->clearFocus();
    // Clearing and then setting focus gives a fresh focus-in; the base answers it by showing the
    // history and hiding the results.
    search->searchbar()->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(search->isTableHidden(history));
    EXPECT_TRUE(search->isTableHidden(results));
    QTest::mouseClick(history->listView()->viewport(), Qt::LeftButton, {}, history->rowRect(0, 0).center());
    EXPECT_EQ(search->calls.last(), QStringLiteral("history 0"));

    // The remove button calls removeHistory, which empties the history model.
    search->removeBtn()->click();
    EXPECT_EQ(search->calls.last(), QStringLiteral("remove"));
    EXPECT_EQ(history->model()->rowCount(), 0);
}

TEST_F(BaseSearchViewControllerTest, TheBaseAloneGivesNoRows)
{
    BaseSearchViewController plain;
    // Builds the views without any window; the base by itself sets no models.
    plain.loadViewIfNeeded();
    EXPECT_EQ(plain.tableViewSearchHistory()->model(), nullptr);
    EXPECT_EQ(plain.tableViewSearchResult()->model(), nullptr);
    // The result table keeps the default row height of 44 when no subclass changes it.
    EXPECT_EQ(plain.tableViewSearchResult()->cellDelegate()->rowHeight(), 44);
    EXPECT_TRUE(plain.viewContainNoSearch()->isHidden());
}
