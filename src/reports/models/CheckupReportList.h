#pragma once

#include "reports/models/CheckupReportEntry.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The signed-in person's checkup reports at the chosen hospital (102501), in
// the service's order.
struct CheckupReportList
{
    QList<CheckupReportEntry> reportList;

    // No data is no report (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<CheckupReportList> from(const QJsonValue &answer);

    bool operator==(const CheckupReportList &) const = default;
};
