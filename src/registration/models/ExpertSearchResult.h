#pragma once

#include "registration/models/DocInfoModel.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The doctors a search by text finds (100508): each entry is the doctor
// information the doctor information screen receives.
struct ExpertSearchResult
{
    QList<DocInfoModel> list; // in answer order

    // No data is no result (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<ExpertSearchResult> from(const QJsonValue &answer);

    bool operator==(const ExpertSearchResult &) const = default;
};
