#pragma once

#include "payments/models/Pager.h"
#include "payments/models/Result.h"

#include <QJsonValue>
#include <QMetaType>
#include <optional>

struct AskedRecord;

// Answer of the inpatient expense detail (102202): one day's sheet.
class ExpensesModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(Result result MEMBER result)
    Q_PROPERTY(Pager pager MEMBER pager)
public:
    bool operator==(const ExpensesModel &) const = default;

    // The sheet asked: an answer without its sheet or the sheet's total
    // (missing, empty, no amount) is none, as is one that is no object or
    // that the model refuses. The answer names no day: its total must be the
    // day's cost its row showed (asked's "totalCost"), else it is another
    // day's sheet. The total is kept with two decimals.
    static std::optional<ExpensesModel> from(const QJsonValue &answer, const AskedRecord &asked);

    Result result;
    Pager pager;
};
