#pragma once

#include <QJsonObject>
#include <QString>

// One entry of a hospital's floor list (100502).
struct HospitalFloor
{
    QString floorUrl;  // a plan picture; only the first entry's is used
    QString floorNum;  // "0": not listed as a floor
    QString floorInfo; // shown under the floor's title
    QString layerInfo; // what lies on the floor, "@@" between its lines

    // Every field may be absent.
    static HospitalFloor from(const QJsonObject &entry);

    bool operator==(const HospitalFloor &) const = default;
};
