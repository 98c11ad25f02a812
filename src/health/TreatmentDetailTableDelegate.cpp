/*
 * Paints the section heads of the visit detail table and sizes its rows. Header rows, found
 * through the sectioned model's kind role, get kHeaderHeight; every other row takes the base
 * delegate's size, which the constructor sets to the theme's row height. A header fills its whole
 * rect with the background, then draws a strip with the section title and an arrow. The arrow's
 * image comes from the open callback, asked with the header's section number.
 */
#include "health/TreatmentDetailTableDelegate.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

TreatmentDetailTableDelegate::TreatmentDetailTableDelegate(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("treatmentDetailCells"));
    setRowHeight(Theme::rowHeight());
}

QSize TreatmentDetailTableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The kind role's integer is cast back to the model's Kind, so only rows the model marks as
    // headers get the fixed 37-point height.
    if (SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt()) == SectionedListModel::Kind::Header)
        return QSize(0, kHeaderHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void TreatmentDetailTableDelegate::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    // The strip starts 10 points down and is 27 high, so with a 37-point header it ends exactly at
    // the header's bottom (10 + 27 = 37).
    const QRect bar(rect.left(), rect.top() + 10, rect.width(), 27);
    painter->fillRect(bar, Theme::healthStripColor());
    painter->setPen(Theme::healthStripTextColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->drawText(QRect(bar.left() + 8, bar.top() + 3, 100, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
    // With no callback set, the std::function tests false and every arrow is drawn closed
    // (cellArrow1).
    const bool open = m_isOpen && m_isOpen(index.data(SectionedListModel::SectionRole).toInt());
    const QRect arrow(bar.right() - 27, bar.top() + 4, 18, 18);
    painter->drawPixmap(arrow, SvgImage::pixmap(open ? QStringLiteral(":/images/cellArrow2.svg")
                                                     : QStringLiteral(":/images/cellArrow1.svg"),
                                                arrow.size()));
}
