/*
 * Measures and paints wrapped Caption-font text with insets of 15 left and right and 12 top and
 * bottom, so calculateHeight matches paint.
 */
#include "messages/MedicationReminderRemarkTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QPainter>

int MedicationReminderRemarkTableViewCell::calculateHeight(const QString &text, int width)
{
    const QFontMetrics metrics(Theme::font(TextStyle::Caption));
    const QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(1, width - 30), 100000),
                                              Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    // Never less than one line; e.g. a one-line text with 17-high lines gives 17 + 24 = 41.
    return std::max(bounds.height(), metrics.height()) + 24;
}

void MedicationReminderRemarkTableViewCell::paint(QPainter *painter, const QRect &rect,
                                                  const MedicationReminderDetailRow &row)
{
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::valueTextColor());
    painter->drawText(rect.adjusted(15, 12, -15, -12), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.value);
}
