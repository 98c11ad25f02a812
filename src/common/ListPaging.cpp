#include "common/ListPaging.h"

ListPaging::ListPaging(TableView *table, Mode mode, Request request, QObject *parent)
    : QObject(parent), m_table(table), m_mode(mode), m_request(std::move(request))
{
    if (mode == Mode::RefreshOnly) {
        m_table->setLoadMoreEnabled(false);
        m_table->setHasMore(false);
    }
    connect(m_table, &TableView::refreshRequested, this, &ListPaging::reload);
    connect(m_table, &TableView::loadMoreRequested, this, &ListPaging::loadMore);
    // Until the screen's request scope sends the pages again itself.
    m_table->setReload([self = QPointer<ListPaging>(this)] {
        if (self)
            self->reload();
    });
}

void ListPaging::setEmptyStateWaitsForAnswer(bool waits)
{
    if (m_table)
        m_table->setEmptyStateWaitsForAnswer(waits);
}

void ListPaging::setPageCounter(std::function<int()> nextPage, std::function<bool()> hasMore)
{
    m_nextPage = std::move(nextPage);
    m_hasMore = std::move(hasMore);
}

int ListPaging::nextPage() const
{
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
    return PageRequest{page, ++m_ticket};
}

void ListPaging::reload()
{
    m_pager.reset();
    if (m_table) {
        m_table->endLoadingMore();
        // The failure gives way to the new load: nothing is known until it ends.
        if (m_table->isLoadFailed())
            m_table->setLoadState({LoadState::Phase::Loading, {}});
    }
    m_request(next(1));
}

void ListPaging::forget()
{
    ++m_ticket;
    m_pager.reset();
    if (!m_table)
        return;
    m_table->endRefreshing();
    m_table->endLoadingMore();
    m_table->clearContent();
    m_table->setLoadState({});
}

void ListPaging::loadMore()
{
    if (!m_table)
        return;
    if (!hasMore()) {
        m_table->setHasMore(false);
        m_table->endLoadingMore();
        return;
    }
    if (!m_table->isLoadingMore())
        m_table->beginLoadingMore();
    m_request(next(nextPage()));
}

void ListPaging::end(const PageRequest &request, Ending ending, const QString &failureText)
{
    if (!isCurrent(request) || !m_table)
        return;
    m_table->endRefreshing();
    m_table->endLoadingMore();
    switch (ending) {
    case Ending::Answered:
        m_table->setLoadState({LoadState::Phase::Answered, {}});
        break;
    case Ending::Refused:
        m_table->setLoadState({LoadState::Phase::Refused, {}});
        break;
    case Ending::Unreached:
        m_table->setLoadState({LoadState::Phase::Unanswered, failureText});
        break;
    }
}

std::function<void()> ListPaging::complete(const PageRequest &request)
{
    QPointer<ListPaging> self = this;
    return [self, request] {
        if (self)
            self->end(request, Ending::Answered);
    };
}

void ListPaging::pageShown(int rows, int totalPages)
{
    if (!m_nextPage)
        m_pager.pageLoaded(rows, totalPages);
    if (m_table)
        m_table->setHasMore(hasMore());
}
