/*
 * Paints a department row at a fixed height of 48 as a plain cell background with body text, 15 in
 * from the left and elided 10 before the right edge.
 */
#include "registration/HospitalOffice2TableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

HospitalOffice2TableViewCell::HospitalOffice2TableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(48);
}

void HospitalOffice2TableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    const QRect text = rect.adjusted(15, 0, -10, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
}
