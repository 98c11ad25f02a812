#pragma once

#include "payments/models/ExpenseSheetPage.h"

#include <QList>
#include <optional>

// What the expense list keeps for one tab position: the last answer's result
// and paging block, and every page's month groups in arrival order (groups of
// different pages are never merged).
class InpatientTab
{
public:
    // True once the last paging block says every page is in. A page count of
    // 0 counts as one page, so an empty sheet is not asked for again and again.
    bool hasAllPages() const;
    // The page to ask for next (1 before any answer) and the lastDate to send with it.
    int nextPage() const;
    QString lastDate() const;

    // An answer: its result and pager replace the stored ones, its months
    // are appended.
    void absorb(const ExpenseSheetPage &page);

    const QList<ExpenseMonth> &months() const { return m_months; }
    bool hasPager() const { return m_pager.has_value(); }

private:
    bool m_hasResult = false;
    QString m_lastDate;
    std::optional<Pager> m_pager;
    bool m_withoutPager = false;
    QList<ExpenseMonth> m_months;
};
