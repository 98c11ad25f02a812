/*
 * Builds a 1x1 ARGB32 image filled with one colour, keeping its alpha.
 */
#include "common/ImageWithColor.h"

QImage ImageWithColor::imageWithColor(const QColor &color)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(color);
    return image;
}
