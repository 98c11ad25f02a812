#pragma once

#include "registration/models/DocInfoModel.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The expert doctors of a department (100503): each entry is the doctor
// information the doctor information screen receives.
struct ExpertDoctorList
{
    QList<DocInfoModel> docList; // in answer order

    // No data is an empty list (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<ExpertDoctorList> from(const QJsonValue &answer);

    bool operator==(const ExpertDoctorList &) const = default;
};
