/*
 * Connects a table's refresh and load-more signals to the screen's request function, giving each
 * request a page number and a ticket from a LoadBook. The ticket decides whether an arriving page
 * or ending still counts; reload, loadMore and askAgain all go through next, which opens a fresh
 * ticket for the table. Page counting comes from the built-in ListPager unless setPageCounter
 * supplies the screen's own functions, and pageShown feeds the pager and updates the table's
 * hasMore.
 */
#include "common/ListPaging.h"

#include "common/BaseViewController.h"
#include "common/LoadBook.h"
#include "common/RequestScope.h"

ListPaging::ListPaging(TableView *table, Mode mode, Request request, QObject *screen)
    : QObject(screen), m_table(table), m_mode(mode), m_request(std::move(request))
{
    // A BaseViewController screen shares its book; otherwise the list keeps its own book, with no
    // screen and a say function that drops its text.
    if (auto *base = qobject_cast<BaseViewController *>(screen)) {
        m_book = &base->api().book();
    } else {
        m_ownBook = std::make_unique<LoadBook>(nullptr, [](const QString &) {});
        m_book = m_ownBook.get();
    }
    // Refresh-only turns off pull-up loading from the start, and hasMore also answers false in
    // this mode.
    if (mode == Mode::RefreshOnly) {
        m_table->setLoadMoreEnabled(false);
        m_table->setHasMore(false);
    }
    connect(m_table, &TableView::refreshRequested, this, &ListPaging::reload);
    connect(m_table, &TableView::loadMoreRequested, this, &ListPaging::loadMore);
    // Until the screen's book sends the pages again itself.
    m_table->setReload([self = QPointer<ListPaging>(this)] {
        if (self)
            self->reload();
    });
}

ListPaging::~ListPaging() = default;

void ListPaging::setPageCounter(std::function<int()> nextPage, std::function<bool()> hasMore)
{
    m_nextPage = std::move(nextPage);
    m_hasMore = std::move(hasMore);
}

int ListPaging::nextPage() const
{
    // The screen's counter, when set, takes over from the pager.
    return m_nextPage ? m_nextPage() : m_pager.page();
}

bool ListPaging::hasMore() const
{
    if (m_mode == Mode::RefreshOnly)
        return false;
    return m_hasMore ? m_hasMore() : m_pager.hasMore();
}

PageRequest ListPaging::next(int page)
{
    m_asked = true;
    // Each call opens a new ticket for the table, which overtakes the table's earlier tickets in
    // the book; without a table the ticket is 0, which isCurrent here never accepts, although the
    // book's own isCurrent does.
    return PageRequest{page, m_table ? m_book->opened(m_table) : 0};
}

bool ListPaging::isCurrent(const PageRequest &request) const
{
    return request.ticket != 0 && m_book->isCurrent(request.ticket);
}

void ListPaging::reload()
{
    // The pager resets and any load-more stops, since an answer to page 1 replaces the rows.
    m_pager.reset();
    if (m_table)
        m_table->endLoadingMore();
    m_request(next(1));
}

void ListPaging::askAgain(const PageRequest &request)
{
    // A retry of the first page goes through reload, so the pager resets too.
    if (request.isFirstPage()) {
        reload();
        return;
    }
    if (!m_table)
        return;
    // Begins loading only when not already loading, so the control is not started twice.
    if (!m_table->isLoadingMore())
        m_table->beginLoadingMore();
    m_request(next(request.page));
}

void ListPaging::forget()
{
    m_pager.reset();
    m_asked = false;
    if (!m_table)
        return;
    m_table->endRefreshing();
    m_table->endLoadingMore();
    // The book drops the table's entries, clears its content and sets an empty load state.
    m_book->forget(m_table);
}

void ListPaging::loadMore()
{
    if (!m_table)
        return;
    // With no next page, the pull-up control is closed instead of asking.
    if (!hasMore()) {
        m_table->setHasMore(false);
        m_table->endLoadingMore();
        return;
    }
    if (!m_table->isLoadingMore())
        m_table->beginLoadingMore();
    m_request(next(nextPage()));
}

void ListPaging::end(const PageRequest &request)
{
    // A stale or zero ticket, or a table that is gone, leaves the controls alone.
    if (!isCurrent(request) || !m_table)
        return;
    m_table->endRefreshing();
    m_table->endLoadingMore();
}

void ListPaging::end(const PageRequest &request, Ending ending, const QString &failureText)
{
    if (!isCurrent(request) || !m_table)
        return;
    // The controls stop first, then the book records how the page ended; Unreached maps to the
    // book's Unanswered, with the failure words.
    end(request);
    switch (ending) {
    case Ending::Answered:
        m_book->ended(request.ticket, LoadBook::Ending::Answered);
        break;
    case Ending::Refused:
        m_book->ended(request.ticket, LoadBook::Ending::Refused);
        break;
    case Ending::Unreached:
        m_book->ended(request.ticket, LoadBook::Ending::Unanswered, failureText);
        break;
    }
}

std::function<void()> ListPaging::complete(const PageRequest &request)
{
    QPointer<ListPaging> self = this;
    // self is a QPointer, so a completion that runs after this list is gone does nothing.
    return [self, request] {
        if (self)
            self->end(request, Ending::Answered);
    };
}

void ListPaging::pageShown(int rows, int totalPages)
{
    // The pager counts only when the screen has set no counter of its own.
    if (!m_nextPage)
        m_pager.pageLoaded(rows, totalPages);
    if (m_table)
        m_table->setHasMore(hasMore());
}
