/*
 * Paints a medication reminder row as a dated card with a fixed heading, a separator under it and
 * the wrapped reminder text below. Each row's height comes from measuring that text at the table's
 * text width and adding kExtraHeight, so rows differ in height.
 */
#include "messages/LocalMedicationRemindTableViewCell.h"

#include "messages/MessageCellPainter.h"
#include "messages/models/MessageDates.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {
// This is the height of the heading band at the card's top; the separator sits on its lower edge
// and the body starts one padding below it.
constexpr int kMedicationHeadingHeight = 44;
} // namespace

LocalMedicationRemindTableViewCell::LocalMedicationRemindTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setSeparatorsShown(false);
}

int LocalMedicationRemindTableViewCell::heightForRow(const QModelIndex &index) const
{
    // The row's default-role text is measured at the width MessageCellPainter derives from the
    // table, and the fixed kExtraHeight is added.
    return MessageCellPainter::bodyHeight(index.data().toString(), MessageCellPainter::textWidth(tableView()))
           + kExtraHeight;
}

void LocalMedicationRemindTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const auto row = index.data(MessageCellPainter::kRowRole).value<StoredMessage>();
    const QRect card = MessageCellPainter::paintFrame(painter, rect, MessageDates::listDateText(row.date));
    const int pad = MessageCellPainter::kPadding;
    // The text width is the card's width less the padding on both sides, and the heading and the
    // body share it.
    const int width = card.width() - 2 * pad;
    painter->setFont(Theme::font(TextStyle::RowTitle));
    painter->setPen(Theme::textColor());
    painter->drawText(QRect(card.left() + pad, card.top(), width, kMedicationHeadingHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("用药提醒"));
    MessageCellPainter::paintSeparator(painter, card.left() + pad, card.right() - pad,
                                       card.top() + kMedicationHeadingHeight);
    const QString &body = row.notificationBody;
    MessageCellPainter::paintBody(painter,
                                  QRect(card.left() + pad, card.top() + kMedicationHeadingHeight + pad, width,
                                        MessageCellPainter::bodyHeight(body, width)),
                                  body);
}
