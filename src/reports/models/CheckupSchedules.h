#pragma once

#include "reports/models/CheckupSchedule.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The examination dates offered for a checkup package (102412).
struct CheckupSchedules
{
    QList<CheckupSchedule> schemeList;

    // No data is no date (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<CheckupSchedules> from(const QJsonValue &answer);

    bool operator==(const CheckupSchedules &) const = default;
};
