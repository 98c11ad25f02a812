#pragma once

#include "hospitals/models/SingleHospital.h"

#include <QJsonValue>
#include <optional>

// The hospital the single-hospital home serves: the first of the region's
// hospitals (300105).
struct FirstHospital
{
    // None when the list holds no hospital.
    std::optional<SingleHospital> hospital;

    // No data, or a list without hospitals, is the service's none. A list
    // that does not map, or whose first hospital has no id, names no
    // hospital to serve: it is refused, as is an answer that is no object.
    static std::optional<FirstHospital> from(const QJsonValue &answer);
};
