/*
 * Keeps a search screen's list of past terms in step with the stored settings and with its history
 * table. loadHistory reads the list under a key and fills the row model. Each search or tap runs
 * the list through SearchHistory and stores it back under that same key. startSearch then
 * refreshes the rows, swaps the history table for the result table and calls the subclass's
 * runSearch. loadHistory must run first, because storeHistory writes under whatever key it set.
 */
#include "common/TermHistorySearchViewController.h"

#include "common/SearchHistory.h"

#include <QLineEdit>

TermHistorySearchViewController::TermHistorySearchViewController(QWidget *parent)
    : BaseSearchViewController(parent),
      m_historyRows([](const QString &term, int role) { return role == Qt::DisplayRole ? QVariant(term) : QVariant(); })
{ }

void TermHistorySearchViewController::loadHistory(const QString &key)
{
    m_historyKey = key;
    m_history = SearchHistory::stored(key);
    m_historyRows.setRows(m_history);
}

void TermHistorySearchViewController::storeHistory()
{
    SearchHistory::store(m_history, m_historyKey);
}

void TermHistorySearchViewController::searchBarSearchButtonClicked()
{
    searchbar()->clearFocus();
    const QString term = searchbar()->text();
    // An empty bar starts no search and leaves the history unchanged.
    if (term.isEmpty())
        return;
    m_history = SearchHistory::afterSearch(m_history, term);
    storeHistory();
    startSearch(term);
}

bool TermHistorySearchViewController::historyRowTapped(TableView *table, int row)
{
    if (table != tableViewSearchHistory())
        return false;
    // A row outside the list still counts as handled, so the tap is not passed on as if it came
    // from another table.
    if (row < 0 || row >= m_history.size())
        return true;
    // The term is read before afterTap reorders the list, so row still points at the tapped entry.
    const QString term = m_history.at(row);
    m_history = SearchHistory::afterTap(m_history, row);
    storeHistory();
    searchbar()->setText(term);
    startSearch(term);
    return true;
}

void TermHistorySearchViewController::searchBarTextDidBeginEditing()
{
    viewContainNoSearch()->hide();
    BaseSearchViewController::searchBarTextDidBeginEditing();
}

void TermHistorySearchViewController::removeHistory()
{
    m_history.clear();
    storeHistory();
    m_historyRows.setRows(m_history);
}

void TermHistorySearchViewController::startSearch(const QString &term)
{
    m_historyRows.setRows(m_history);
    setTableHidden(tableViewSearchHistory(), true);
    setTableHidden(tableViewSearchResult(), false);
    tableViewSearchResult()->raise();
    runSearch(term);
}
