#pragma once

#include "reports/models/CheckupCategory.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The chosen hospital's checkup package categories (102401).
struct CheckupCategories
{
    QList<CheckupCategory> packageTypeList;

    // No data is no category (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<CheckupCategories> from(const QJsonValue &answer);

    bool operator==(const CheckupCategories &) const = default;
};
