#pragma once

#include <QJsonObject>
#include <QString>

// One parking floor of a hospital (101201).
struct ParkingFloor
{
    QString floorName; // shown, and the key of the floor's plan
    QString leftNum;   // the free places, as sent

    // Every field may be absent.
    static ParkingFloor from(const QJsonObject &entry);

    bool operator==(const ParkingFloor &) const = default;
};
