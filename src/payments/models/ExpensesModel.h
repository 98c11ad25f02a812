#pragma once

#include "payments/models/Pager.h"
#include "payments/models/Result.h"

#include <QMetaType>

// Answer of the inpatient expense detail (102202). A sheet that is absent or
// refused leaves result default: no text set and no category.
class ExpensesModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(Result result MEMBER result)
    Q_PROPERTY(Pager pager MEMBER pager)
public:
    bool operator==(const ExpensesModel &) const = default;

    Result result;
    Pager pager;
};
