#pragma once

#include "payments/models/VisitDateGroup.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The patient's outpatient visits by visit date (102106).
struct VisitList
{
    QList<VisitDateGroup> dateList;

    // No data is no visit; an answer that is no object is refused.
    static std::optional<VisitList> from(const QJsonValue &answer);

    bool operator==(const VisitList &) const = default;
};
