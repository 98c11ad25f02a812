/*
 * Paints each row of a search-term list as a cell-coloured fill with its text in the secondary
 * colour, left aligned and vertically centred.
 */
#include "common/SearchDocTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

SearchDocTableViewCell::SearchDocTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(44);
}

void SearchDocTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::secondaryTextColor());
    // Leaves 15 points on each side; text longer than the rest is cut with an ellipsis.
    const QRect text = rect.adjusted(15, 0, -15, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
}
