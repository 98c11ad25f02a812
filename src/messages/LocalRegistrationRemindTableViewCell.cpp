#include "messages/LocalRegistrationRemindTableViewCell.h"

#include "messages/MessageCellPainter.h"
#include "messages/MessageDates.h"

#include <QPainter>

namespace {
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
    const QVariantMap row = index.data(MessageCellPainter::kRowRole).toMap();
    const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
    const QRect card = MessageCellPainter::paintFrame(painter, rect, MessageDates::listDateText(text("date")));
    const int pad = MessageCellPainter::kPadding;
    const int width = card.width() - 2 * pad;
    const int bodyHeight = MessageCellPainter::bodyHeight(text("notificationBody"), width);
    MessageCellPainter::paintBody(painter, QRect(card.left() + pad, card.top() + pad, width, bodyHeight),
                                  text("notificationBody"));
    const int separator = card.top() + pad + bodyHeight + pad;
    MessageCellPainter::paintSeparator(painter, card.left() + pad, card.right() - pad, separator);
    const QList<QPair<QString, QString>> fields{{QStringLiteral("医院："), text("hosName")},
                                                {QStringLiteral("科室："), text("deptName")},
                                                {QStringLiteral("医生："), text("docName")},
                                                {QStringLiteral("就诊时间："), text("appointmentTime")}};
    int y = separator + 8;
    for (const auto &field : fields) {
        MessageCellPainter::paintField(painter, QRect(card.left() + pad, y, width, kRemindFieldHeight), field.first,
                                       field.second);
        y += kRemindFieldHeight;
    }
}
