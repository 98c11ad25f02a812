/*
 * Maps floor names to files in the bundled plan folder. The name helpers build file names; resolve
 * checks a name and finds its path, preferring an SVG of the same stem for a ".jpg". The loaders
 * read a zone description, draw a picture at a size, or report a picture's own size. Every loader
 * goes through resolve, so an empty path there makes each of them return an empty result.
 */
#include "hospitals/FloorPlanResources.h"

#include "platform/ui/SvgImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

QString FloorPlanResources::resolve(const QString &name)
{
    // Rejects the empty name and any name that could leave the folder: a separator of either kind
    // or "..".
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QStringLiteral("..")))
        return QString();
    const QString direct = folder() + QLatin1Char('/') + name;
    if (name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
        // "B1-1.jpg" first looks for "B1-1.svg"; chopped(4) drops the ".jpg", whatever its case.
        const QString svg = folder() + QLatin1Char('/') + name.chopped(4) + QStringLiteral(".svg");
        if (QFileInfo::exists(svg))
            return svg;
    }
    // Otherwise the name itself is used, or empty is returned when that file is absent too.
    return QFileInfo::exists(direct) ? direct : QString();
}

QByteArray FloorPlanResources::areaDescription(const QString &floorName)
{
    const QString path = resolve(floorName + QStringLiteral(".xml"));
    if (path.isEmpty())
        return {};
    QFile file(path);
    // A file that exists but fails to open also gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString FloorPlanResources::planPictureName(const QString &floorName)
{
    // Floor "B1" gives "B1-1.jpg"; with zone "A", zonePictureName gives "B1-A-1.jpg".
    return QStringLiteral("%1-1.jpg").arg(floorName);
}

QString FloorPlanResources::zonePictureName(const QString &floorName, const QString &zoneTitle)
{
    return QStringLiteral("%1-%2-1.jpg").arg(floorName, zoneTitle);
}

QPixmap FloorPlanResources::picture(const QString &name, const QSize &size)
{
    const QString path = resolve(name);
    // An empty size draws nothing, just as a missing file does.
    if (path.isEmpty() || size.isEmpty())
        return QPixmap();
    return SvgImage::pixmap(path, size);
}

QSize FloorPlanResources::naturalSize(const QString &name)
{
    const QString path = resolve(name);
    if (path.isEmpty())
        return QSize();
    QImageReader reader(path);
    // The reader reports the size without decoding the whole picture; an unreadable file gives an
    // invalid size.
    return reader.size();
}
