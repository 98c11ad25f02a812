/*
 * Presents a parking floor as a fixed-height row. rowData exposes a floor and the time of its
 * count under the delegate's roles. paintRow reads those roles back to draw a theme-coloured dot;
 * on the left, the name above an "更新于" time line; and, right-aligned, the free count with its
 * suffix.
 */
#include "hospitals/GarageManageTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

GarageManageTableViewCell::GarageManageTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Every row is kRowHeight high; the garage screen uses the same value to size its table.
    setRowHeight(kRowHeight);
}

QVariant GarageManageTableViewCell::rowData(const ParkingFloor &floor, const QString &updateTime, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return floor.floorName;
    case LeftNumRole:
        return floor.leftNum;
    case UpdateTimeRole:
        return updateTime;
    default:
        // Any other role has no value.
        return QVariant();
    }
}

void GarageManageTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The dot is a 14-pixel circle, 15 from the left and vertically centred.
    const QRect mark(rect.left() + 15, rect.center().y() - 7, 14, 14);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::themeColor());
    painter->drawRoundedRect(mark, 7, 7);

    // The text starts 12 past the dot and spans half the row, with 10 pixels above and below: the
    // name at its top, the update time at its bottom.
    const QRect text(mark.right() + 12, rect.top() + 10, rect.width() / 2, rect.height() - 20);
    // The floor's name is the row's title: as strong as the count beside it.
    painter->setPen(Theme::textColor());
    painter->setFont(Theme::font(TextStyle::Figure));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    painter->setPen(Theme::detailTextColor());
    painter->setFont(Theme::font(TextStyle::Footnote));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                      QStringLiteral("更新于%1").arg(index.data(UpdateTimeRole).toString()));

    // The count column is 135 wide and ends 15 from the right edge.
    const QRect count(rect.right() - 150, rect.top(), 135, rect.height());
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    const QString suffix = QStringLiteral(" 个空位");
    // The suffix is measured in its own font before the font changes, so the number can end
    // exactly where the suffix begins.
    const int suffixWidth = painter->fontMetrics().horizontalAdvance(suffix);
    painter->drawText(count, Qt::AlignRight | Qt::AlignVCenter, suffix);
    painter->setFont(Theme::font(TextStyle::Amount));
    painter->setPen(Theme::themeColor());
    // With a 60-wide suffix, the number is right-aligned 60 short of the column's right edge.
    painter->drawText(count.adjusted(0, 0, -suffixWidth, 0), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(LeftNumRole).toString());
}
