/*
 * Paints a feedback reply row from the StoredMessage under kRowRole. It draws the shared card with
 * the list date, a frame inset half a padding inside the card, and the reply text clipped to whole
 * lines inside the frame. Rows are fixed at 186 points and have no separators.
 */
#include "messages/FeedBackTableViewCell.h"

#include "messages/MessageCellPainter.h"
#include "messages/models/MessageDates.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QPainter>

FeedBackTableViewCell::FeedBackTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(kRowHeight);
    setSeparatorsShown(false);
}

void FeedBackTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const auto row = index.data(MessageCellPainter::kRowRole).value<StoredMessage>();
    const QRect card = MessageCellPainter::paintFrame(painter, rect, MessageDates::listDateText(row.date));
    // viewContainContent: the reply's frame inside the card.
    const int pad = MessageCellPainter::kPadding;
    const QRect frame = card.adjusted(pad / 2, pad / 2, -pad / 2, -pad / 2);
    painter->setPen(Theme::messageFrameColor());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    QRect textRect = frame.adjusted(pad, pad, -pad, -pad);
    const QFontMetrics metrics(MessageCellPainter::bodyFont());
    // Whole lines only: the box is 186 points whatever the reply.
    textRect.setHeight(std::max(1, textRect.height() / metrics.lineSpacing()) * metrics.lineSpacing());
    painter->setClipRect(textRect, Qt::IntersectClip);
    MessageCellPainter::paintBody(painter, textRect, row.notificationBody);
}
