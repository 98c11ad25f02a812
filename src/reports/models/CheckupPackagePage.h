#pragma once

#include "reports/models/CheckupPackage.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// One page of checkup packages (102402, 102413) and the page count of the query.
struct CheckupPackagePage
{
    QList<CheckupPackage> packageList;
    int totalPages = 0; // pager.totalPages read as an integer; 0 when absent

    // No data is an empty page (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<CheckupPackagePage> from(const QJsonValue &answer);

    bool operator==(const CheckupPackagePage &) const = default;
};
