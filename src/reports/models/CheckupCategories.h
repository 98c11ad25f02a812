#pragma once

#include "reports/models/CheckupCategory.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The chosen hospital's checkup package categories (102401).
struct CheckupCategories
{
    QList<CheckupCategory> packageTypeList;

    // No data is no category; an answer that is no object is refused.
    static std::optional<CheckupCategories> from(const QJsonValue &answer);

    bool operator==(const CheckupCategories &) const = default;
};
