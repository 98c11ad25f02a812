#pragma once

#include "payments/models/VisitDateGroup.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The patient's outpatient visits by visit date (102106).
struct VisitList
{
    QList<VisitDateGroup> dateList;

    // No data is no visit (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<VisitList> from(const QJsonValue &answer);

    bool operator==(const VisitList &) const = default;
};
