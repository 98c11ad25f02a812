/*
 * Draws a picture file into a transparent image of the asked size. An SVG goes through
 * QSvgRenderer and any other file is drawn as a scaled image; the result may then be tinted.
 * Resource paths (":/") are cached in QPixmapCache under a key of path, size and tint, and other
 * paths are drawn on every call. rounded builds on pixmap and clips its result to a rounded
 * square.
 */
#include "platform/ui/SvgImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <utility>

namespace {

// The app's own pictures never change: each is drawn once per size and
// tint, and shared (tab icons at every paint, a mark on every tile).
QString cacheKey(const QString &path, const QSize &size, const QColor &tint)
{
    // Only resource paths get a key; an empty key tells pixmap not to use the cache.
    if (!path.startsWith(QLatin1String(":/")))
        return QString();
    return QStringLiteral("SvgImage|%1|%2x%3|%4")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(tint.isValid() ? tint.name(QColor::HexArgb) : QString());
}

QPixmap drawn(const QString &path, const QSize &size, const QColor &tint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so it has finished with the image before the image
        // becomes a pixmap.
        QPainter painter(&image);
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer renderer(path);
            // An unreadable file gives a null pixmap, which pixmap does not cache, so a later call
            // tries the file again.
            if (!renderer.isValid())
                return QPixmap();
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        } else {
            const QImage source(path);
            if (source.isNull())
                return QPixmap();
            painter.drawImage(QRect(QPoint(0, 0), size), source);
        }
        if (tint.isValid()) {
            // SourceIn keeps the drawn alpha and replaces the colour, so each drawn pixel takes
            // the tint at its own opacity.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap SvgImage::pixmap(const QString &path, const QSize &size, const QColor &tint)
{
    const QString key = cacheKey(path, size, tint);
    QPixmap picture;
    if (!key.isEmpty() && QPixmapCache::find(key, &picture))
        return picture;
    picture = drawn(path, size, tint);
    if (!key.isEmpty() && !picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

QIcon SvgImage::icon(const QString &path, const QSize &size, const QColor &tint)
{
    const QPixmap picture = pixmap(path, size, tint);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QPixmap SvgImage::rounded(const QString &path, int side, int radius)
{
    // The square is drawn at the full side and clipped, not scaled, so the corners are cut from
    // the picture itself.
    const QPixmap source = pixmap(path, QSize(side, side));
    QPixmap round(side, side);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, side, side, radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, source);
    return round;
}
