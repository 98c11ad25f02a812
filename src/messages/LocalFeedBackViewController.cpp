/*
 * Lists the signed-in person's stored feedback replies in feedback cells. Each load marks the
 * category read, shows the stored rows as one finished page and then reports the unread total. A
 * tapped row opens its detail screen with the row passed as contentDic.
 */
#include "messages/LocalFeedBackViewController.h"

#include "messages/FeedBackTableViewCell.h"
#include "messages/MessageScreenOpener.h"
#include "messages/stores/LocalDBManager.h"

LocalFeedBackViewController::LocalFeedBackViewController(QWidget *parent) : LocalMessageListViewController(parent)
{
    setTitle(QStringLiteral("意见反馈回复"));
}

TableCellDelegate *LocalFeedBackViewController::makeCell() const
{
    return new FeedBackTableViewCell;
}

void LocalFeedBackViewController::loadMessages(const PageRequest &request)
{
    LocalDBManager &store = LocalDBManager::sharedManager();
    // Marking read before the report means the unread total sent no longer counts these replies.
    store.updateFeedBack();
    showStoredRows(request, store.FeedBack());
    sendUnreadReport();
}

void LocalFeedBackViewController::didSelectRow(int, int row)
{
    // This works on a copy of the shown rows, and an out-of-range index returns without opening
    // anything.
    const QList<StoredMessage> rows = arr();
    if (row < 0 || row >= rows.size())
        return;
    MessageScreenOpener::push(this, QStringLiteral("FeedBackDetailViewController"),
                              {{QStringLiteral("contentDic"), QVariant::fromValue(rows.at(row))}});
}
