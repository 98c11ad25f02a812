/*
 * Paints the course row. The title "持续" is at the left, then the start date, an arrow and the
 * computed last day, with the number of days right-aligned. endDateText reads the start as
 * yyyy/MM/dd text and counts the start day as day one.
 */
#include "messages/MedicationReminderDurationTableViewCell.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QDate>
#include <QPainter>

QString MedicationReminderDurationTableViewCell::endDateText(const QString &startDateStr, int duartion)
{
    // A course of zero or one day has no separate last day, so the row shows only the start date.
    if (duartion < 2)
        return QString();
    // Calendar days, so a change of daylight saving never moves the last day.
    const QDate start = QDate::fromString(startDateStr, QStringLiteral("yyyy/MM/dd"));
    // The last day is start + duration - 1, so a 7 day course starting on day D ends on D + 6. A
    // start that does not parse gives an empty string.
    return start.isValid() ? start.addDays(duartion - 1).toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString MedicationReminderDurationTableViewCell::totalText(int duartion)
{
    return QString::number(duartion) + QStringLiteral("天");
}

void MedicationReminderDurationTableViewCell::paint(QPainter *painter, const QRect &rect,
                                                    const MedicationReminderDetailRow &row)
{
    QRect content = rect.adjusted(15, 0, -15, 0);
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::emphasisTextColor());
    const int titleWidth = painter->fontMetrics().horizontalAdvance(row.title);
    painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter, row.title);
    // The dates begin 15 pixels after the title's measured width.
    content.setLeft(content.left() + titleWidth + 15);

    const QString totalLabel = totalText(row.duration);
    painter->setPen(Theme::valueTextColor());
    painter->drawText(content, Qt::AlignRight | Qt::AlignVCenter, totalLabel);
    // The dates stop 15 pixels before the count text, which is measured in the Body font still set
    // here.
    content.setRight(content.right() - painter->fontMetrics().horizontalAdvance(totalLabel) - 15);

    painter->setFont(Theme::font(TextStyle::Caption));
    const QString startDateLabel = row.value;
    painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter, startDateLabel);
    const QString endDateLabel = endDateText(row.value, row.duration);
    // With no last day, neither the arrow nor the end date is drawn.
    if (endDateLabel.isEmpty())
        return;
    const int startWidth = painter->fontMetrics().horizontalAdvance(startDateLabel);
    // A 24×10 arrow is placed 8 pixels after the start date's measured width, and the end date
    // begins 9 pixels after it.
    const QRect goToImageView(content.left() + startWidth + 8, content.center().y() - 5, 24, 10);
    painter->drawPixmap(goToImageView,
                        SvgImage::pixmap(QStringLiteral(":/images/icon-goTo.svg"), goToImageView.size()));
    painter->drawText(
        QRect(goToImageView.right() + 9, content.top(), content.right() - goToImageView.right() - 9, content.height()),
        Qt::AlignLeft | Qt::AlignVCenter, endDateLabel);
}
