#pragma once

#include "payments/models/ExpenseMonth.h"
#include "payments/models/Pager.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One page of a stay's expense sheets of one kind (102201).
struct ExpenseSheetPage
{
    bool hasResult = false;        // the answer carried its result
    QList<ExpenseMonth> monthList; // of the result; entries that are no month are left out
    QString lastDate;              // of the result, handed back with the next page; null when none
    std::optional<Pager> pager;    // the paging block, when the answer carried one

    // No data is an empty page (the service's none); one without its result's
    // list of months (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<ExpenseSheetPage> from(const QJsonValue &answer);

    bool operator==(const ExpenseSheetPage &) const = default;
};
