/*
 * Doubles a zoom up to a ceiling and turns a zoom into the view-sized rectangle of picture to
 * show, centred where the tap fell.
 */
#include "hospitals/DoubleTapZoom.h"

#include <QtGlobal>

double DoubleTapZoom::nextScale(double current, double maximum)
{
    return qMin(current * 2.0, maximum);
}

QRectF DoubleTapZoom::targetRect(const QSizeF &viewSize, const QPointF &tapped, double scale)
{
    if (scale <= 0)
        return {};
    // At scale 2, a 300×200 view covers 150×100 of picture; a tap at (100,80) gives the rectangle
    // starting at (25,30).
    const QSizeF size(viewSize.width() / scale, viewSize.height() / scale);
    return QRectF(tapped.x() - size.width() / 2.0, tapped.y() - size.height() / 2.0, size.width(), size.height());
}
