#pragma once

#include <QColor>
#include <QImage>

// A one-pixel picture of a colour, for bar and cell backgrounds.
namespace ImageWithColor {
// 1 x 1 at scale 1, filled with color (alpha kept).
QImage imageWithColor(const QColor &color);
}
