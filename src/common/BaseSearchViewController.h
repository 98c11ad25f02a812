#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableView.h"

#include <QPointer>

class QLineEdit;
#include <QPushButton>

// Base of the search screens: a search field in the navigation bar, "取消"
// on the right, a history table (with a header and a clear-history footer)
// and a result table over each other, the result table's empty state being
// the no-result view. Subclasses give
// each table its rows (a model) and cells (a delegate; rows are 44 points
// unless the cells say otherwise), run the search and keep their own history.
class BaseSearchViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit BaseSearchViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QLineEdit *searchbar() const { return m_searchbar; }
    TableView *tableViewSearchHistory() const { return m_tableViewSearchHistory; }
    TableView *tableViewSearchResult() const { return m_tableViewSearchResult; }
    // The result table's empty state, shown once its list's answer is in and empty.
    QWidget *viewContainNoSearch() const;
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    QWidget *tableFooterView() const { return m_tableFooterView; }
    QPushButton *removeBtn() const { return m_removeBtn; }
    // Keeps the button and gives it the rounded theme-coloured border.
    void setRemoveBtn(QPushButton *button);

    // The text of the no-result view.
    void setNoSearchText(const QString &text);

    // Shows or hides a table (the history table with its header and footer).
    void setTableHidden(TableView *table, bool hidden);
    bool isTableHidden(TableView *table) const;

    virtual void cancel();
    virtual void searchBarTextDidBeginEditing();
    virtual void searchBarSearchButtonClicked() { }
    virtual void removeHistory() { }
    // A row of either table was tapped.
    virtual void didSelectRowAtIndexPath(TableView *table, int row);
    // A search ended without an answer, or refused: the field takes the
    // focus back for the term to be mended or sent again, and the results
    // (their failure view or the refusal) stay in sight, not the history.
    void searchGotNoAnswer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TableView *makeTable(const QString &name);

    QLineEdit *m_searchbar = nullptr;
    QPointer<TableView> m_tableViewSearchHistory;
    QPointer<TableView> m_tableViewSearchResult;
    QWidget *m_tableHeaderView = nullptr;
    QWidget *m_tableFooterView = nullptr;
    QPointer<QPushButton> m_removeBtn;
    bool m_givingFocusBack = false;
};
