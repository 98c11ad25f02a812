/*
 * Paints a one-pixel dashed line, either as its own widget or, through the static draw, inside
 * another widget's painting.
 */
#include "payments/DashedRule.h"

#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPen>

DashedRule::DashedRule(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dashedRule"));
    // The fixed height of 1 matches the single row that paintEvent draws at y 0.
    setFixedHeight(1);
}

void DashedRule::draw(QPainter *painter, int y, int width)
{
    // Save and restore leave the caller's pen and render hints as they were.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(Theme::dashedRuleColor());
    pen.setWidth(1);
    pen.setCapStyle(Qt::RoundCap);
    // Dash pattern lengths are in pen widths: 6 on, 6 off.
    pen.setDashPattern({6, 6});
    painter->setPen(pen);
    // The half-pixel offset centres the 1-wide line on row y, so antialiasing does not spread it
    // over two rows.
    painter->drawLine(QPointF(0, y + 0.5), QPointF(width, y + 0.5));
    painter->restore();
}

void DashedRule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(&painter, 0, width());
}
