#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn from SVG (or any image file Qt reads), optionally tinted:
// a tint paints every opaque pixel in one colour, as bar icons are shown.
// The app's own pictures (":/...") are drawn once per size and tint and shared.
class SvgImage
{
public:
    static QPixmap pixmap(const QString &path, const QSize &size, const QColor &tint = QColor());
    static QIcon icon(const QString &path, const QSize &size, const QColor &tint = QColor());
    // The picture on a square of side points cut to rounded corners (a circle at half the side).
    static QPixmap rounded(const QString &path, int side, int radius);
};
