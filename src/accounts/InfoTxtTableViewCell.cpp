/*
 * Delegate for plain title-and-text rows: fixed height and inset, and a data function that maps a
 * Row onto table roles.
 */
#include "accounts/InfoTxtTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

InfoTxtTableViewCell::InfoTxtTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(kRowHeight);
    setContentInset(15);
}

QVariant InfoTxtTableViewCell::data(const Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case SectionedListModel::DetailRole:
        return row.text;
    case Qt::FontRole:
        return Theme::font(TextStyle::Body);
    // Any other role, decoration and accessory included, gives an invalid QVariant.
    default:
        return QVariant();
    }
}
