#pragma once

#include <QJsonObject>
#include <QString>

// One day of a stay's expense list: the key of its sheet or dunning notice.
struct ExpenseDay
{
    QString day;  // shown, and asked for by the day's sheet or notice
    QString cost; // as sent

    static ExpenseDay from(const QJsonObject &entry);

    bool operator==(const ExpenseDay &) const = default;
};
