#include "messages/LocalMessageListViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "messages/MessageCategoryRules.h"
#include "messages/MessageCellPainter.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/foundation/Clock.h"

LocalMessageListViewController::LocalMessageListViewController(QWidget *parent)
    : BaseListViewController(parent),
      m_rows([](const QVariantMap &row, int role) { return MessageCellPainter::data(row, role); })
{ }

void LocalMessageListViewController::viewDidLoad()
{
    BaseListViewController::viewDidLoad();
    tableView()->setCellDelegate(makeCell());
    tableView()->setModel(&m_rows);
    reloadList();
}

void LocalMessageListViewController::requestPage(const PageRequest &request)
{
    loadMessages(request);
}

void LocalMessageListViewController::showRows(const QList<QVariantMap> &rows)
{
    m_arr = rows;
    m_rows.setRows(rows);
    tableView()->setEmptyStateEnabled(true);
}

void LocalMessageListViewController::sendUnreadReport(RequestScope &api)
{
    const QJsonObject args = MessageCategoryRules::unreadReportArgs(
        Session::psnId(), LocalDBManager::sharedManager().getUnReadNum(), Clock::nowSeconds());
    // Nothing to show either way: the count on the phone is already right.
    api.call<QJsonValue>(QStringLiteral("101601"), args, RequestScope::Errors::Silent).busy();
}
