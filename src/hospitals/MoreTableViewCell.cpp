/*
 * Gives the "更多" list rows a fixed height and their cell content: the title as text, a disclosure
 * accessory and the lead font.
 */
#include "hospitals/MoreTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

MoreTableViewCell::MoreTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("MoreTableViewCell"));
    setRowHeight(kRowHeight);
}

QVariant MoreTableViewCell::data(const QString &title, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    case Qt::FontRole:
        return Theme::font(TextStyle::Lead);
    default:
        // Other roles, decoration included, return nothing, so these rows draw without an icon.
        return QVariant();
    }
}
