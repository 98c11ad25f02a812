/*
 * Turns a hospital's floor answer into the floor pane's plan picture and floor list, and splits a
 * floor's layer text into lines.
 */
#include "hospitals/models/FloorGuide.h"

FloorGuide FloorGuide::fromFloors(const HospitalFloors &floors)
{
    FloorGuide guide;
    if (!floors.floorList.isEmpty())
        guide.m_planAddress = floors.floorList.first().floorUrl;
    for (const HospitalFloor &entry : floors.floorList) {
        if (entry.floorNum == QLatin1String("0"))
            continue;
        guide.m_floors.append(Floor{entry.floorNum, entry.floorInfo, entry.layerInfo});
    }
    return guide;
}

QString FloorGuide::layerText(const QString &layerInfo)
{
    QString out = layerInfo;
    return out.replace(QStringLiteral("@@"), QStringLiteral("\n"));
}
