/*
 * Paints one grey strip with the title starting 10 points from the left and limited to the width
 * minus 30, with a 12×14 arrow 25 points in from the right edge, centred vertically.
 */
#include "health/MyHealthGrayHeadTableViewCell.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

void MyHealthGrayHeadTableViewCell::paint(QPainter *painter, const QRect &rect, const QString &title)
{
    painter->fillRect(rect, Theme::healthStripColor());
    painter->setPen(Theme::healthStripTextColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->drawText(QRect(rect.left() + 10, rect.top(), rect.width() - 30, rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, title);
    // For example, a 20-point row puts the arrow's top at rect.top() + (20 − 14) / 2 = +3.
    const QRect arrow(rect.right() - 25, rect.top() + (rect.height() - 14) / 2, 12, 14);
    painter->drawPixmap(arrow, SvgImage::pixmap(QStringLiteral(":/images/icon5.svg"), arrow.size()));
}
