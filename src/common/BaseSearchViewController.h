#pragma once

#include "common/BaseViewController.h"

#include <QPointer>
#include <QTableWidget>

class QLineEdit;
class QPushButton;

// Base of the search screens: a search field in the navigation bar, "取消"
// on the right, a history table (with a header and a clear-history footer)
// and a result table over each other, and a no-result view. Subclasses give
// the rows, run the search and keep their own history.
class BaseSearchViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit BaseSearchViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QLineEdit *searchbar() const { return m_searchbar; }
    QTableWidget *tableViewSearchHistory() const { return m_tableViewSearchHistory; }
    QTableWidget *tableViewSearchResult() const { return m_tableViewSearchResult; }
    QWidget *viewContainNoSearch() const { return m_viewContainNoSearch; }
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    QWidget *tableFooterView() const { return m_tableFooterView; }
    QPushButton *removeBtn() const { return m_removeBtn; }
    // Keeps the button and gives it the rounded theme-coloured border.
    void setRemoveBtn(QPushButton *button);

    // Shows or hides a table (the history table with its header and footer).
    void setTableHidden(QTableWidget *table, bool hidden);
    bool isTableHidden(QTableWidget *table) const;

    // Rebuilds the rows of a table from the data source operations below.
    void reloadData(QTableWidget *table);

    virtual void cancel();
    virtual void searchBarTextDidBeginEditing();
    virtual void searchBarSearchButtonClicked() {}
    virtual void removeHistory() {}

    // Data source and delegate of both tables (one section each).
    virtual int numberOfRowsInSection(QTableWidget *table, int section);
    virtual QWidget *cellForRowAtIndexPath(QTableWidget *table, int row);
    virtual int heightForRowAtIndexPath(QTableWidget *table, int row);
    virtual void didSelectRowAtIndexPath(QTableWidget *table, int row);
    virtual void willDisplayCell(QTableWidget *table, QWidget *cell, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableWidget *makeTable(const QString &name);

    QLineEdit *m_searchbar = nullptr;
    QPointer<QTableWidget> m_tableViewSearchHistory;
    QPointer<QTableWidget> m_tableViewSearchResult;
    QPointer<QWidget> m_viewContainNoSearch;
    QWidget *m_historyContainer = nullptr;
    QWidget *m_tableHeaderView = nullptr;
    QWidget *m_tableFooterView = nullptr;
    QPointer<QPushButton> m_removeBtn;
};
