#pragma once

#include "registration/models/DoctorModel.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// One page of the doctors of a standard department across the region, or of
// a doctor search (100511).
// docs: begin area-doctor-page
struct AreaDoctorPage
{
    QList<DoctorModel> docList; // in answer order
    int totalPages = 1;         // the pager's, at least 1

    // No data is an empty page (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<AreaDoctorPage> from(const QJsonValue &answer);

    bool operator==(const AreaDoctorPage &) const = default;
};
// docs: end area-doctor-page
