/*
 * Paints the four indicators into a two-by-two grid of half-width cells. Each cell shows a caption
 * in the theme colour, followed by its value in the text colour.
 */
#include "health/BasicIndicatorsTableViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

void BasicIndicatorsTableViewCell::paint(QPainter *painter, const QRect &rect, const Values &values)
{
    const int half = rect.width() / 2;
    const int line = rect.height() / 2;
    const struct
    {
        QString caption;
        QString value;
        int column;
        int row;
    } items[] = {
        {QStringLiteral("血型："), values.labelBloodType, 0, 0},
        {QStringLiteral("RH："), values.labelRH, 1, 0},
        {QStringLiteral("体重："), values.labelWeight, 0, 1},
        {QStringLiteral("身高："), values.labelHeight, 1, 1},
    };
    painter->setFont(Theme::font(TextStyle::Body));
    for (const auto &item : items) {
        // Each cell starts 15 in and is 20 narrower than half the row: in a 300-wide row the right
        // column starts at left+165 and is 130 wide.
        const QRect cell(rect.left() + 15 + item.column * half, rect.top() + item.row * line, half - 20, line);
        painter->setPen(Theme::themeColor());
        const int captionWidth = painter->fontMetrics().horizontalAdvance(item.caption);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, item.caption);
        painter->setPen(Theme::textColor());
        // The value starts right after the caption and is cut off on the right to fit the width
        // that remains.
        painter->drawText(cell.adjusted(captionWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(item.value, Qt::ElideRight, cell.width() - captionWidth));
    }
}
