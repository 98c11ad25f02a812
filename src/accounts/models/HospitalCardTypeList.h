#pragma once

#include "accounts/models/HospitalCardTypes.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The card types of every hospital (10020701), hospital by hospital.
struct HospitalCardTypeList
{
    QList<HospitalCardTypes> hosCardList;

    // No data is no hospitals; an answer that is no object is refused.
    static std::optional<HospitalCardTypeList> from(const QJsonValue &answer);

    bool operator==(const HospitalCardTypeList &) const = default;
};
