/*
 * Visit reminders reuse the whole registration reminder flow. Only the hooks are overridden: the
 * title, the visit store table with its fill and mark-read calls, and the cell.
 */
#include "messages/LocalVisitDocViewController.h"

#include "messages/LocalVisitDocTableViewCell.h"
#include "messages/stores/LocalDBManager.h"

LocalVisitDocViewController::LocalVisitDocViewController(QWidget *parent)
    : LocalRegistrationRemindViewController(parent)
{ }

QString LocalVisitDocViewController::categoryTitle() const
{
    return QStringLiteral("就诊提醒");
}

void LocalVisitDocViewController::updateStore(LocalDBManager &store, const QJsonObject &registration) const
{
    // Each answered registration fills the visit reminders of its order instead of the
    // registration reminders.
    store.updateVisitDocWithDic(registration);
}

void LocalVisitDocViewController::markAllRead(LocalDBManager &store) const
{
    store.updateVisitDoc();
}

QList<QVariantMap> LocalVisitDocViewController::storedRows(LocalDBManager &store) const
{
    return store.VisitDoc();
}

TableCellDelegate *LocalVisitDocViewController::makeCell() const
{
    return new LocalVisitDocTableViewCell;
}
