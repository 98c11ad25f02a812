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

    // No data, or no list, is no report; an answer that is no object is refused.
    static std::optional<ReportList> from(const QJsonValue &answer);

    bool operator==(const ReportList &) const = default;
};
