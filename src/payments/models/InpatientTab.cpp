#include "payments/models/InpatientTab.h"

#include "platform/json/IntegerValue.h"

#include <limits>

bool InpatientTab::hasAllPages() const
{
    if (m_withoutPager)
        return true;
    if (!m_pager)
        return false;
    const int current = IntegerValue::of(m_pager->currentPage);
    const int total = qMax(1, IntegerValue::of(m_pager->totalPages));
    return current >= total;
}

int InpatientTab::nextPage() const
{
    if (!m_pager)
        return 1;
    // A page below the first means none was read yet; the largest page has no next one to overflow into.
    const int current = IntegerValue::of(m_pager->currentPage);
    return current < 1 ? 1 : (current == std::numeric_limits<int>::max() ? current : current + 1);
}

QString InpatientTab::lastDate() const
{
    if (!m_hasResult || m_lastDate.isNull())
        return QString(QLatin1String(""));
    return m_lastDate;
}

void InpatientTab::absorb(const ExpenseSheetPage &page)
{
    m_hasResult = page.hasResult;
    m_lastDate = page.lastDate;
    m_pager = page.pager;
    // An answer without paging cannot say which page follows: it is the last.
    m_withoutPager = !m_pager;
    m_months.append(page.monthList);
}
