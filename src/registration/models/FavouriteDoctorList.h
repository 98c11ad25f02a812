#pragma once

#include "registration/models/FavouriteDoctor.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The signed-in user's favourite doctors (100602).
struct FavouriteDoctorList
{
    QList<FavouriteDoctor> doctorList; // in answer order

    // No data is an empty list (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<FavouriteDoctorList> from(const QJsonValue &answer);

    bool operator==(const FavouriteDoctorList &) const = default;
};
