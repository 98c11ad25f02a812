/*
 * Advances the page after each load and works out whether more pages exist. It uses the total when
 * one is given, and otherwise whether the page came back full.
 */
#include "platform/ui/ListPager.h"

#include <algorithm>

void ListPager::reset()
{
    m_page = 1;
    m_totalPages = 0;
    m_hasMore = true;
}

void ListPager::pageLoaded(int rows, int totalPages)
{
    ++m_page;
    if (totalPages >= 0) {
        m_totalPages = std::max(1, totalPages);
        m_hasMore = m_page <= m_totalPages;
    } else {
        m_totalPages = m_page - 1;
        // With a page size of 15, a page of 15 rows means more may follow and 14 rows means the
        // end. A page size of 0 never has more.
        m_hasMore = rows >= m_pageSize && m_pageSize > 0;
    }
}
