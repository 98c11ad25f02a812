#pragma once

#include "accounts/models/HospitalCardTypes.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The card types of every hospital (10020701), hospital by hospital.
struct HospitalCardTypeList
{
    QList<HospitalCardTypes> hosCardList;

    // No data is no hospitals (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<HospitalCardTypeList> from(const QJsonValue &answer);

    bool operator==(const HospitalCardTypeList &) const = default;
};
