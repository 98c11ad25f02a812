#pragma once

#include "hospitals/models/HospitalFloor.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// A hospital's floors (100502), in answer order.
struct HospitalFloors
{
    QList<HospitalFloor> floorList;

    // No data is no floors (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<HospitalFloors> from(const QJsonValue &answer);

    bool operator==(const HospitalFloors &) const = default;
};
