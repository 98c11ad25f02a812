// The parking plan: its XML read into zones, each zone's coordinate text made
// into a clickable polygon at the scale of a shown picture, and taps tried.
#include "FuzzTarget.h"

#include "hospitals/models/FloorPlanAreas.h"
#include "hospitals/LqMapArea.h"

#include <QPainterPath>
#include <cmath>
#include <cstdlib>

PC_FUZZ_TARGET(fuzzFloorPlan)
{
    fuzzSetUpOnce();
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    const FloorPlanAreas areas = FloorPlanAreas::parse(xml);
    if (areas.humanTitle.size() != areas.humanPoint.size() || areas.humanCode.size() != areas.humanPoint.size())
        std::abort(); // a zone's id is its place in all three lists
    for (qsizetype i = 0; i < areas.humanPoint.size(); ++i) {
        if (areas.humanPoint.at(i).isEmpty() || areas.humanTitle.at(i).isEmpty())
            std::abort();
        const LqMapArea area(areas.humanPoint.at(i), quint64(i), 0.37, 2.5);
        const QPainterPath &outline = area.mapArea();
        const QRectF bounds = outline.boundingRect();
        (void)area.isAreaSelected(bounds.topLeft());
        // A tap well outside the outline's bounds never selects the area.
        const QPointF corner = bounds.bottomRight();
        const QPointF away = corner + QPointF(std::fabs(corner.x()) * 0.01 + 10, std::fabs(corner.y()) * 0.01 + 10);
        if (bounds.isValid() && area.isAreaSelected(away))
            std::abort();
        // An area that holds its centre holds its outline's first corner too.
        if (area.isAreaSelected(bounds.center()) && !area.isAreaSelected(QPointF(outline.elementAt(0))))
            std::abort();
    }
    return 0;
}
