#pragma once

#include "registration/models/DocInfoModel.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The expert doctors of a department (100503): each entry is the doctor
// information the doctor information screen receives.
struct ExpertDoctorList
{
    QList<DocInfoModel> docList; // in answer order; an entry that is no object is an empty one

    // No data is an empty list; an answer that is no object is refused.
    static std::optional<ExpertDoctorList> from(const QJsonValue &answer);
    // One entry, every field the doctor information has.
    static DocInfoModel doctor(const QJsonValue &entry);

    bool operator==(const ExpertDoctorList &) const = default;
};
