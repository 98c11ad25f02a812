/*
 * Clips a widget to a shape built from its current rect. A path goes clockwise from the top left,
 * drawing a quarter arc at each chosen corner and a sharp corner elsewhere, and is then flattened
 * into the widget's mask.
 */
#include "common/RoundedCorners.h"

#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <algorithm>

void RoundedCorners::setRoundedCorners(QWidget *view, int corners, double radius)
{
    if (!view)
        return;
    const QRectF bounds(view->rect());
    // The radius is clamped to half the shorter side. On a 100×30 widget, a radius of 20 becomes
    // 15, so opposite arcs meet without overlapping.
    const double r = std::clamp(radius, 0.0, std::min(bounds.width(), bounds.height()) / 2);
    const double d = 2 * r;
    const auto rounded = [corners, r](int corner) { return (corners & corner) && r > 0; };

    QPainterPath path;
    if (rounded(TopLeft)) {
        path.moveTo(bounds.left(), bounds.top() + r);
        path.arcTo(QRectF(bounds.left(), bounds.top(), d, d), 180, -90);
    } else {
        path.moveTo(bounds.topLeft());
    }
    if (rounded(TopRight))
        path.arcTo(QRectF(bounds.right() - d, bounds.top(), d, d), 90, -90);
    else
        path.lineTo(bounds.topRight());
    if (rounded(BottomRight))
        path.arcTo(QRectF(bounds.right() - d, bounds.bottom() - d, d, d), 0, -90);
    else
        path.lineTo(bounds.bottomRight());
    if (rounded(BottomLeft))
        path.arcTo(QRectF(bounds.left(), bounds.bottom() - d, d, d), 270, -90);
    else
        path.lineTo(bounds.bottomLeft());
    path.closeSubpath();
    view->setMask(QRegion(path.toFillPolygon().toPolygon()));
}
