/*
 * Paints a month header straight into a given rectangle, with no widget of its own. A dot on the
 * time line marks the month, a one-pixel line runs from under the dot to the rectangle's bottom,
 * and the month text sits to its right. The hospital box goes under the month when the rectangle
 * is at least kRegionHeight tall, otherwise beside the month text.
 */
#include "payments/ExpensesHeaderView.h"

#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

void ExpensesHeaderView::paint(QPainter *painter, const QRect &rect, const QString &month, const QString &hosName)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::backgroundColor());
    const bool tall = rect.height() >= kRegionHeight;
    // At 78 the month line takes the top 34 pixels and the box starts 37 from the top, 34 high. At
    // 48 the month line is the whole rectangle and the box is 9 in from top and bottom, 30 high.
    const QRect monthLine(rect.left(), rect.top(), rect.width(), tall ? 34 : rect.height());

    // viewHalfRound: a dot whose corner radius is half its width.
    const int dot = 12;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::themeColor());
    painter->drawEllipse(QRect(rect.left() + kLineX - dot / 2, monthLine.center().y() - dot / 2, dot, dot));
    // The line starts at the dot's lower edge so it does not cross the dot. The +1 lets it reach
    // the bottom pixel row, because QRect::bottom is inclusive.
    painter->fillRect(QRect(rect.left() + kLineX, monthLine.center().y() + dot / 2, 1,
                            rect.bottom() - monthLine.center().y() - dot / 2 + 1),
                      Theme::separatorColor());

    painter->setFont(Theme::font(TextStyle::RowTitle));
    painter->setPen(Theme::textColor());
    const int textLeft = rect.left() + kLineX + 16;
    const QRect monthText(textLeft, monthLine.top(), monthLine.width() - textLeft - 12, monthLine.height());
    painter->drawText(monthText, Qt::AlignLeft | Qt::AlignVCenter, month);

    // viewContainHos: the hospital in a box with corners of 5.
    painter->setFont(Theme::font(TextStyle::Caption));
    const QFontMetrics metrics(painter->font());
    QRect box;
    if (tall) {
        box = QRect(textLeft, monthLine.bottom() + 4, rect.right() - 12 - textLeft,
                    rect.bottom() - monthLine.bottom() - 10);
    } else {
        const int monthWidth = QFontMetrics(Theme::font(TextStyle::RowTitle)).horizontalAdvance(month);
        const int left = textLeft + monthWidth + 12;
        box = QRect(left, rect.top() + 9, rect.right() - 12 - left, rect.height() - 18);
    }
    // No box is drawn when the name is empty or the room left is 10 or less, as when a long month
    // in the low layout leaves little width.
    if (box.width() <= 10 || hosName.isEmpty())
        return;
    QPainterPath path;
    path.addRoundedRect(box, 5, 5);
    painter->fillPath(path, Theme::cellColor());
    painter->setPen(Theme::secondaryTextColor());
    // The text is inset 10 on each side, so it is elided to the box width minus 20.
    painter->drawText(box.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(hosName, Qt::ElideRight, box.width() - 20));
}
