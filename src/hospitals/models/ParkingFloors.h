#pragma once

#include "hospitals/models/ParkingFloor.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// A hospital's parking floors with their free places (101201), in answer order.
struct ParkingFloors
{
    QList<ParkingFloor> floors;

    // No data is no floors; an answer that is no list is refused.
    static std::optional<ParkingFloors> from(const QJsonValue &answer);

    bool operator==(const ParkingFloors &) const = default;
};
