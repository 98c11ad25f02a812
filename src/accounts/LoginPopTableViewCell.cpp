/*
 * Delegate for the remembered-name rows: a fixed 40-pixel height, a 12-pixel inset, and a data
 * function the list model calls for each role.
 */
#include "accounts/LoginPopTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

LoginPopTableViewCell::LoginPopTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(kRowHeight);
    setContentInset(12);
}

QVariant LoginPopTableViewCell::data(const QString &userName, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return userName;
    case Qt::FontRole:
        return Theme::font(TextStyle::Body);
    // Every row asks for a delete button; the tap itself is reported by the table.
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::DeleteButton);
    default:
        return QVariant();
    }
}
