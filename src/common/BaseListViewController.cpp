#include "common/BaseListViewController.h"

#include <QVBoxLayout>

BaseListViewController::BaseListViewController(QWidget *parent) : BaseViewController(parent) {}

void BaseListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_tableView, 1);
    connect(m_tableView, &TableView::rowTapped, this, &BaseListViewController::didSelectRow);
    connect(m_tableView, &TableView::refreshRequested, this, &BaseListViewController::reloadList);
    connect(m_tableView, &TableView::loadMoreRequested, this, &BaseListViewController::loadMore);
    if (loadsOnViewDidLoad())
        reloadList();
}

void BaseListViewController::didSelectRow(int, int) {}

void BaseListViewController::reloadList()
{
    // An answer still on its way belongs to the list before this reload.
    ++m_generation;
    m_pager.reset();
    m_tableView->endLoadingMore();
    requestPage(m_pager.page());
}

void BaseListViewController::loadMore()
{
    if (!m_pager.hasMore()) {
        m_tableView->endLoadingMore();
        return;
    }
    if (!m_tableView->isLoadingMore())
        m_tableView->beginLoadingMore();
    requestPage(m_pager.page());
}

std::function<void()> BaseListViewController::pageComplete()
{
    const int generation = m_generation;
    QPointer<TableView> table = m_tableView;
    return [this, generation, table] {
        // complete runs first, then success or failure of the same call.
        m_answerStale = generation != m_generation;
        if (m_answerStale || !table)
            return;
        table->endRefreshing();
        table->endLoadingMore();
        table->setEmptyStateEnabled(true);
    };
}
