/*
 * Paints the count row closing an open category: a cell-coloured strip with a half-point rule
 * inset 15 on both sides along its top, and the item count, such as 共3项, right-aligned within the
 * same insets.
 */
#include "payments/ExpensesSubCostListFooterView.h"

#include "platform/ui/Theme.h"

#include <QPainter>

void ExpensesSubCostListFooterView::paint(QPainter *painter, const QRect &rect, qsizetype count)
{
    painter->fillRect(rect, Theme::cellColor());
    // lineViewHeight: a half-point rule above the count.
    painter->fillRect(QRectF(rect.left() + 15, rect.top(), rect.width() - 30, 0.5), Theme::separatorColor());
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(rect.adjusted(15, 0, -15, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("共%1项").arg(numberText(count)));
}
