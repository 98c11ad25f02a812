/*
 * Paints a registration reminder as a dated card: the wrapped message at the top, a separator one
 * padding below it, then four caption-value lines for hospital, department, doctor and appointment
 * time. Row height is the message's text height plus the fixed kExtraHeight, so the field block
 * adds the same amount to every row.
 */
#include "messages/LocalRegistrationRemindTableViewCell.h"

#include "messages/MessageCellPainter.h"
#include "messages/models/MessageDates.h"

#include <QPainter>

namespace {
// This is the height of each caption-value line, so the four lines take 4 × 38 = 152 points.
constexpr int kRemindFieldHeight = 38;
} // namespace

LocalRegistrationRemindTableViewCell::LocalRegistrationRemindTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setSeparatorsShown(false);
}

int LocalRegistrationRemindTableViewCell::heightForRow(const QModelIndex &index) const
{
    return MessageCellPainter::bodyHeight(index.data().toString(), MessageCellPainter::textWidth(tableView()))
           + kExtraHeight;
}

void LocalRegistrationRemindTableViewCell::paintRow(QPainter *painter, const QRect &rect,
                                                    const QModelIndex &index) const
{
    const auto row = index.data(MessageCellPainter::kRowRole).value<StoredMessage>();
    const QRect card = MessageCellPainter::paintFrame(painter, rect, MessageDates::listDateText(row.date));
    const int pad = MessageCellPainter::kPadding;
    const int width = card.width() - 2 * pad;
    const int bodyHeight = MessageCellPainter::bodyHeight(row.notificationBody, width);
    MessageCellPainter::paintBody(painter, QRect(card.left() + pad, card.top() + pad, width, bodyHeight),
                                  row.notificationBody);
    // The separator's y is the card top plus padding, message and padding again; with a padding of
    // 12 and a 40-point message on a card at y 0, it lands at 64.
    const int separator = card.top() + pad + bodyHeight + pad;
    MessageCellPainter::paintSeparator(painter, card.left() + pad, card.right() - pad, separator);
    const QList<QPair<QString, QString>> fields{{QStringLiteral("医院："), row.hosName},
                                                {QStringLiteral("科室："), row.deptName},
                                                {QStringLiteral("医生："), row.docName},
                                                {QStringLiteral("就诊时间："), row.appointmentTime}};
    // Fields start 8 points below the separator and each one steps down by kRemindFieldHeight, so
    // the last line ends 8 + 152 = 160 points below it.
    int y = separator + 8;
    for (const auto &field : fields) {
        MessageCellPainter::paintField(painter, QRect(card.left() + pad, y, width, kRemindFieldHeight), field.first,
                                       field.second);
        y += kRemindFieldHeight;
    }
}
