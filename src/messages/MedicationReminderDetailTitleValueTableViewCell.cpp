/*
 * Paints a title-value row, with the title at the left and the value right-aligned. A
 * reminder-time row draws its value in the theme colour and adds a disclosure arrow at the far
 * right.
 */
#include "messages/MedicationReminderDetailTitleValueTableViewCell.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

QColor MedicationReminderDetailTitleValueTableViewCell::valueColor(const MedicationReminderDetailRow &row)
{
    return row.isRemider ? Theme::themeColor() : Theme::valueTextColor();
}

void MedicationReminderDetailTitleValueTableViewCell::paint(QPainter *painter, const QRect &rect,
                                                            const MedicationReminderDetailRow &row)
{
    QRect content = rect.adjusted(15, 0, -15, 0);
    if (row.isRemider) {
        // The arrow is 8×13 at the right edge, centred vertically, and the text area then stops 8
        // pixels short of it.
        const QRect arrowImageView(content.right() - 7, content.center().y() - 6, 8, 13);
        painter->drawPixmap(arrowImageView,
                            SvgImage::pixmap(QStringLiteral(":/images/icon-disclosure.svg"), arrowImageView.size()));
        content.setRight(arrowImageView.left() - 8);
    }
    painter->setFont(Theme::font(TextStyle::Body));
    // The value gets at most half the content width. For example, in a 345 wide area a value
    // measuring 200 is capped and elided to 172, and the title area shrinks by 172 plus a 10 pixel
    // gap.
    const int valueWidth = std::min(painter->fontMetrics().horizontalAdvance(row.value), content.width() / 2);
    painter->setPen(valueColor(row));
    painter->drawText(content, Qt::AlignRight | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(row.value, Qt::ElideRight, content.width() / 2));
    const QRect titleLabel = content.adjusted(0, 0, -valueWidth - 10, 0);
    painter->setPen(Theme::emphasisTextColor());
    // The title wraps inside what remains. The delegate gives the drug-name row extra height for
    // this.
    painter->drawText(titleLabel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.title);
}
