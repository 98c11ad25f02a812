/*
 * Decides from its count text whether an unread badge shows, and paints it at a given origin: the
 * circle first, then the count centred over it.
 */
#include "messages/CellBadgeView.h"

#include "platform/json/IntegerValue.h"
#include "platform/ui/Theme.h"

#include <QPainter>

bool CellBadgeView::isVisible() const
{
    return IntegerValue::of(m_badgeStr) != 0;
}

void CellBadgeView::paint(QPainter *painter, const QPoint &origin) const
{
    if (!isVisible())
        return;
    // Saving and restoring the state leaves the row painter's pen, brush, font and hints as they
    // were for the rest of the row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::unreadBadgeColor());
    painter->drawEllipse(QRect(origin, QSize(kSize, kSize)));
    painter->setPen(Theme::barTextColor());
    painter->setFont(Theme::font(TextStyle::Footnote));
    // The text box sits 2 points below the circle's box.
    painter->drawText(QRect(origin + QPoint(0, 2), QSize(kSize, kSize)), Qt::AlignCenter, m_badgeStr);
    painter->restore();
}
