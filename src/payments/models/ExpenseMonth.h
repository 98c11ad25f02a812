#pragma once

#include "payments/models/ExpenseDay.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The days of one month of a stay's expense list, as one page sent them.
struct ExpenseMonth
{
    QString month;
    QString hosName;
    QList<ExpenseDay> dayList;

    static ExpenseMonth from(const QJsonObject &group);

    bool operator==(const ExpenseMonth &) const = default;
};
