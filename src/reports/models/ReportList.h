#pragma once

#include "reports/models/ReportListRow.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// A patient's reports of one kind (101001 inspection, 101003 lab reports),
// in the service's order.
struct ReportList
{
    QList<ReportListRow> list;

    // No data, or a null list, is no report (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<ReportList> from(const QJsonValue &answer);

    bool operator==(const ReportList &) const = default;
};
