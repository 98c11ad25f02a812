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
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A search screen with a fixed history and result list, recording what the base asks of it.
class TermSearch : public BaseSearchViewController
{
public:
    QStringList history{QStringLiteral("内科"), QStringLiteral("张医生")};
    QStringList results{QStringLiteral("李医生"), QStringLiteral("王医生"), QStringLiteral("赵医生")};
    QStringList calls;

    int numberOfRowsInSection(QTableWidget *table, int) override
    {
        return int(table == tableViewSearchHistory() ? history.size() : results.size());
    }
    QWidget *cellForRowAtIndexPath(QTableWidget *table, int row) override
    {
        return new QLabel(table == tableViewSearchHistory() ? history.at(row) : results.at(row));
    }
    int heightForRowAtIndexPath(QTableWidget *table, int) override
    {
        return table == tableViewSearchHistory() ? 44 : 127;
    }
    void didSelectRowAtIndexPath(QTableWidget *table, int row) override
    {
        calls << (table == tableViewSearchHistory() ? QStringLiteral("history %1") : QStringLiteral("result %1")).arg(row);
    }
    void searchBarSearchButtonClicked() override
    {
        calls << QStringLiteral("search ") + searchbar()->text();
        reloadData(tableViewSearchResult());
        setTableHidden(tableViewSearchHistory(), true);
        setTableHidden(tableViewSearchResult(), false);
    }
    void removeHistory() override
    {
        calls << QStringLiteral("remove");
        history.clear();
        reloadData(tableViewSearchHistory());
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
    EXPECT_EQ(field->size(), QSize(245, 30));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("请输入搜索关键词"));
    ASSERT_EQ(search->navigationItem()->leftBarButtonItems().size(), 1);
    EXPECT_EQ(search->navigationItem()->leftBarButtonItems().first()->customView(), field);
    ASSERT_EQ(search->navigationItem()->rightBarButtonItems().size(), 1);
    BarButtonItem *cancel = search->navigationItem()->rightBarButtonItems().first();
    EXPECT_EQ(cancel->title(), QStringLiteral("取消"));

    const QString style = search->removeBtn()->styleSheet();
    EXPECT_TRUE(style.contains(QStringLiteral("border-radius: 4px")));
    EXPECT_TRUE(style.contains(Theme::themeColor().name()));
    auto *other = new QPushButton(search);
    search->setRemoveBtn(other);
    EXPECT_EQ(search->removeBtn(), other);
    EXPECT_TRUE(other->styleSheet().contains(QStringLiteral("0.5px solid ") + Theme::themeColor().name()));

    cancel->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(BaseSearchViewControllerTest, RowsComeFromTheSubclassAndTypingBringsTheHistoryBack)
{
    search->reloadData(search->tableViewSearchHistory());
    QTableWidget *history = search->tableViewSearchHistory();
    ASSERT_EQ(history->rowCount(), 2);
    EXPECT_EQ(history->rowHeight(0), 44);
    EXPECT_EQ(qobject_cast<QLabel *>(history->cellWidget(1, 0))->text(), QStringLiteral("张医生"));

    search->searchbar()->setText(QStringLiteral("医生"));
    QTest::keyClick(search->searchbar(), Qt::Key_Return);
    QTableWidget *results = search->tableViewSearchResult();
    ASSERT_EQ(results->rowCount(), 3);
    EXPECT_EQ(results->rowHeight(2), 127);
    EXPECT_TRUE(search->isTableHidden(history));
    EXPECT_FALSE(search->isTableHidden(results));

    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualRect(results->model()->index(1, 0)).center());
    EXPECT_EQ(search->calls, QStringList({QStringLiteral("search 医生"), QStringLiteral("result 1")}));

    // Starting to type again shows the history over the results.
    search->searchbar()->clearFocus();
    search->searchbar()->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(search->isTableHidden(history));
    EXPECT_TRUE(search->isTableHidden(results));

    search->removeBtn()->click();
    EXPECT_EQ(search->calls.last(), QStringLiteral("remove"));
    EXPECT_EQ(history->rowCount(), 0);
}

TEST_F(BaseSearchViewControllerTest, TheBaseAloneGivesNoRows)
{
    BaseSearchViewController plain;
    plain.loadViewIfNeeded();
    plain.reloadData(plain.tableViewSearchHistory());
    plain.reloadData(plain.tableViewSearchResult());
    EXPECT_EQ(plain.tableViewSearchHistory()->rowCount(), 0);
    EXPECT_EQ(plain.tableViewSearchResult()->rowCount(), 0);
    EXPECT_EQ(plain.heightForRowAtIndexPath(plain.tableViewSearchResult(), 0), 44);
    EXPECT_TRUE(plain.viewContainNoSearch()->isHidden());
}
