#pragma once

#include "registration/models/AreaHospital.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The region's hospitals near the user by district (300107).
struct DistrictList
{
    struct District
    {
        QString districtName;
        QList<AreaHospital> hosList; // in answer order

        bool operator==(const District &) const = default;
    };

    QList<District> districtList; // in answer order

    // No data is an empty list (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<DistrictList> from(const QJsonValue &answer);

    bool operator==(const DistrictList &) const = default;
};
