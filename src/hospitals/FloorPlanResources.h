#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

// The parking plans shipped with the app, keyed by the floor name the
// service reports: the zone description "<floor>.xml", the plan picture
// "<floor>-1.jpg" and a zone's picture "<floor>-<zone>-1.jpg". Our pictures
// are drawn as SVG, so a ".jpg" name finds the SVG of the same stem. Names
// resolve only inside the plan folder: one holding "/", "\\" or ".." (or
// nothing) finds nothing.
class FloorPlanResources
{
public:
    static QString folder() { return QStringLiteral(":/floorplans"); }

    // The resource path of a name, or empty when the name is unsafe or absent.
    static QString resolve(const QString &name);
    static QByteArray areaDescription(const QString &floorName);
    static QString planPictureName(const QString &floorName);
    static QString zonePictureName(const QString &floorName, const QString &zoneTitle);
    // The picture of a name drawn at a size (empty when missing).
    static QPixmap picture(const QString &name, const QSize &size);
    // The picture's own size (SVG: its view box), or an empty size.
    static QSize naturalSize(const QString &name);
};
