#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// A double tap on a zoomable picture: twice the current zoom, at most the
// largest, onto the rectangle of the view's size at that zoom, centred on
// the tapped point.
class DoubleTapZoom
{
public:
    static double nextScale(double current, double maximum);
    static QRectF targetRect(const QSizeF &viewSize, const QPointF &tapped, double scale);
};
