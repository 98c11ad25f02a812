/*
 * Paints the hospital row, with the hospital name from the row's title in the upper half and the
 * department from its value in the lower half. Each is cut with an ellipsis so it fits on one
 * line.
 */
#include "messages/MedicationReminderDetailHospitalNameTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

void MedicationReminderDetailHospitalNameTableViewCell::paint(QPainter *painter, const QRect &rect,
                                                              const MedicationReminderDetailRow &row)
{
    // Insets of 15 at the sides and 10 at the top and bottom. At the 67 row height this leaves 47,
    // split as 23 for the name and 24 for the department.
    const QRect content = rect.adjusted(15, 10, -15, -10);
    const QRect nameLabel(content.left(), content.top(), content.width(), content.height() / 2);
    // This starts one pixel past nameLabel.bottom(), since QRect::bottom is top + height - 1, so
    // the two halves meet without overlapping.
    const QRect officeLabel(content.left(), nameLabel.bottom() + 1, content.width(),
                            content.height() - nameLabel.height());
    painter->setFont(Theme::font(TextStyle::Lead));
    painter->setPen(Theme::emphasisTextColor());
    painter->drawText(nameLabel, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(row.title, Qt::ElideRight, nameLabel.width()));
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Theme::valueTextColor());
    painter->drawText(officeLabel, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(row.value, Qt::ElideRight, officeLabel.width()));
}
