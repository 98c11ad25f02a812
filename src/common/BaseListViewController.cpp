/*
 * Sets up a list screen: a table filling a zero-margin layout, taps forwarded to didSelectRow, and
 * a ListPaging that calls requestPage back for each page. reloadList and loadMore only hand on to
 * the paging, so both need viewDidLoad to have run.
 */
#include "common/BaseListViewController.h"

#include <QVBoxLayout>

BaseListViewController::BaseListViewController(QWidget *parent) : BaseViewController(parent)
{ }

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
    m_paging = new ListPaging(
        m_tableView, pagingMode(), [this](const PageRequest &request) { requestPage(request); }, this);
    m_paging->setEnablesEmptyState(true);
    // Checked last, once the paging exists, since reloadList goes through it.
    if (loadsOnViewDidLoad())
        reloadList();
}

void BaseListViewController::didSelectRow(int, int)
{ }

void BaseListViewController::reloadList()
{
    m_paging->reload();
}

void BaseListViewController::loadMore()
{
    m_paging->loadMore();
}
