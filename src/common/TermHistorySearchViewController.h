#pragma once

#include "common/BaseSearchViewController.h"
#include "platform/ui/TableModel.h"

#include <QStringList>

// A search screen that keeps its last five terms: searching or tapping a kept
// term moves it to the front and stores the list under the screen's own
// setting; "clear" empties it. The screen runs the search itself.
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
    // Reads the terms kept under key and shows them (call from viewDidLoad);
    // every change is stored back under it.
    void loadHistory(const QString &key);
    // A tap on the history table searches that term; false for other tables.
    bool historyRowTapped(TableView *table, int row);
    // Shows the result table and hands the term to runSearch.
    void startSearch(const QString &term);

    virtual void runSearch(const QString &term) = 0;

    TableModel<QString> m_historyRows;

private:
    void storeHistory();

    QString m_historyKey;
    QStringList m_history;
};
