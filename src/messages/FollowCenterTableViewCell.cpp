/*
 * Supplies what a row of the survey menu shows: the row's title, a 30×30 survey icon, the Lead
 * font and a disclosure arrow, with row height 56.
 */
#include "messages/FollowCenterTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

FollowCenterTableViewCell::FollowCenterTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("FollowCenterTableViewCell"));
    setRowHeight(56);
}

// Only the display text depends on the row; every other role returns the same value for all rows.
QVariant FollowCenterTableViewCell::data(const QString &title, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case Qt::DecorationRole:
        return SvgImage::icon(QStringLiteral(":/images/icon-followcenter.svg"), QSize(30, 30));
    case Qt::FontRole:
        return Theme::font(TextStyle::Lead);
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    // Roles not handled here get an empty QVariant.
    default:
        return QVariant();
    }
}
