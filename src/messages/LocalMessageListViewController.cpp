#include "messages/LocalMessageListViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "messages/models/MessageCategoryRules.h"
#include "messages/MessageCellPainter.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/foundation/Clock.h"

#include <QVBoxLayout>

LocalMessageListViewController::LocalMessageListViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent),
      m_rows([](const StoredMessage &row, int role) { return MessageCellPainter::data(row, role); })
{ }

void LocalMessageListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(makeCell());
    m_tableView->setModel(&m_rows);
    connect(m_tableView, &TableView::rowTapped, this, &LocalMessageListViewController::didSelectRow);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::Pages, [this](const PageRequest &request) { loadMessages(request); }, this);
    // The rows are what the device stores: they stand without any answer.
    m_tableView->setRowsStored(true);
    m_paging->reload();
    // The stored rows are the signed-in person's: the list reads them again for the new person.
    whenPersonChanges([this] { m_arr.clear(); });
}

void LocalMessageListViewController::didSelectRow(int, int)
{ }

void LocalMessageListViewController::showRows(const PageRequest &request, const QList<QVariantMap> &storedRows)
{
    QList<StoredMessage> rows;
    for (const QVariantMap &row : storedRows)
        rows << StoredMessage::from(row);
    if (!m_paging->show(request, m_rows, rows))
        return;
    m_arr = rows;
}

void LocalMessageListViewController::showStoredRows(const PageRequest &request, const QList<QVariantMap> &storedRows)
{
    showRows(request, storedRows);
    m_paging->complete(request)();
}

void LocalMessageListViewController::sendUnreadReport(RequestScope &api)
{
    // Nobody signed in has nothing to report.
    if (!Session::isSignedIn())
        return;
    const QJsonObject args = MessageCategoryRules::unreadReportArgs(
        Session::psnId(), LocalDBManager::sharedManager().getUnReadNum(), Clock::nowSeconds());
    // Nothing to show either way: the count on the phone is already right.
    api.call(QStringLiteral("101601"), args, RequestScope::Errors::Silent)
        .busy()
        .keepsScreen(QStringLiteral("the unread count reported in the background"));
}
