#pragma once

// Paging of a list answered a page at a time: the next page to ask for, the
// page size and whether a further page exists. A total of 0 pages counts as
// one page; without a total, a short page is the last one.
class ListPager
{
public:
    explicit ListPager(int pageSize = 15) : m_pageSize(pageSize) { }

    int pageSize() const { return m_pageSize; }
    // The page the next request asks for (1-based).
    int page() const { return m_page; }
    int totalPages() const { return m_totalPages; }
    bool hasMore() const { return m_hasMore; }

    // Starts again from the first page (a refresh or a changed filter).
    void reset();
    // A page arrived with its row count and, where the answer says it, the total pages (negative: unknown).
    void pageLoaded(int rows, int totalPages = -1);

private:
    int m_pageSize;
    int m_page = 1;
    int m_totalPages = 0;
    bool m_hasMore = true;
};
