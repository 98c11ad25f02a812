/*
 * A list delegate for the card-type chooser. data maps a CardTypeRow to its name, a 24-point card
 * icon and the body font. Header rows, which the model marks by kind, are 44 points high and are
 * painted here with the hospital name, a chevron showing open or closed, and a bottom separator.
 * Item rows keep the base delegate's height, which is set to the theme row height, and its
 * drawing.
 */
#include "accounts/CardTypeTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

CardTypeTableViewCell::CardTypeTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(Theme::rowHeight());
    setContentInset(25);
}

QVariant CardTypeTableViewCell::data(const CardTypeRow &type, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return type.cardTypeName;
    case Qt::DecorationRole:
        return SvgImage::icon(QStringLiteral(":/images/icon_card.svg"), QSize(24, 24));
    case Qt::FontRole:
        return Theme::font(TextStyle::Body);
    default:
        return QVariant();
    }
}

QSize CardTypeTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto kind = SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
    // Only header rows take kHeaderHeight.
    if (kind == SectionedListModel::Kind::Header)
        return QSize(0, kHeaderHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void CardTypeTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->setPen(Theme::captionTextColor());
    painter->setFont(Theme::font(TextStyle::Body));
    // The text starts 10 points in from the left and leaves 40 points free on the right for the
    // chevron, which is drawn 22 points from the right edge.
    const QRect text = rect.adjusted(10, 0, -40, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    // A chevron that points down while the section is open.
    const bool collapsed = index.data(SectionedListModel::CollapsedRole).toBool();
    QPen pen(Theme::placeholderTextColor(), 2);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setRenderHint(QPainter::Antialiasing);
    const QPoint c(rect.right() - 22, rect.center().y());
    // When collapsed, the tip points right at c + (3, 0). When open, the tip points down at c +
    // (0, 3).
    if (collapsed)
        painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -6), c + QPoint(3, 0), c + QPoint(-3, 6)});
    else
        painter->drawPolyline(QList<QPoint>{c + QPoint(-6, -3), c + QPoint(0, 3), c + QPoint(6, -3)});
    painter->setPen(Theme::separatorColor());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}
