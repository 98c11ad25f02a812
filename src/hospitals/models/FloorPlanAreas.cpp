/*
 * Reads the parking plan's XML with a streaming reader and appends the points, title and code of
 * each kept Area to three parallel lists.
 */
#include "hospitals/models/FloorPlanAreas.h"

#include <QXmlStreamReader>

FloorPlanAreas FloorPlanAreas::parse(const QByteArray &xml)
{
    FloorPlanAreas areas;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Area"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString points = attributes.value(QLatin1String("Points")).toString().trimmed();
        const QString title = attributes.value(QLatin1String("Title")).toString();
        // Points are trimmed before this check, so an area whose points are only whitespace is
        // dropped. The code is never checked and may be empty.
        if (points.isEmpty() || title.isEmpty())
            continue;
        areas.humanPoint << points;
        areas.humanTitle << title;
        areas.humanCode << attributes.value(QLatin1String("Code")).toString();
    }
    // A broken document keeps the areas read before the fault.
    return areas;
}
