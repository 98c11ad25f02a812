#pragma once

#include "common/BaseSearchViewController.h"
#include "platform/ui/TableModel.h"

#include <QStringList>

// A search screen that keeps its last five terms: searching or tapping a kept
// term moves it to the front and stores the list; "clear" empties it. The
// screen stores the list where it likes and runs the search itself.
class TermHistorySearchViewController : public BaseSearchViewController
{
    Q_OBJECT
public:
    explicit TermHistorySearchViewController(QWidget *parent = nullptr);

    void searchBarSearchButtonClicked() override;
    void searchBarTextDidBeginEditing() override;
    void removeHistory() override;

    QStringList history() const { return m_history; }

protected:
    // Shows the kept terms (call from viewDidLoad once the list is read).
    void setHistory(const QStringList &history);
    // A tap on the history table searches that term; false for other tables.
    bool historyRowTapped(TableView *table, int row);
    // Shows the result table and hands the term to runSearch.
    void startSearch(const QString &term);

    virtual void storeHistory(const QStringList &history) = 0;
    virtual void runSearch(const QString &term) = 0;

    TableModel<QString> m_historyRows;

private:
    QStringList m_history;
};
