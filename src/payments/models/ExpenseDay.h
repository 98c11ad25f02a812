#pragma once

#include <QJsonValue>
#include <QString>

// One day of a stay's expense list: the key of its sheet or dunning notice.
struct ExpenseDay
{
    QString day;  // shown, and asked for by the day's sheet or notice
    QString cost; // as sent

    // Anything that is not a day reads as an empty one.
    static ExpenseDay from(const QJsonValue &entry);

    bool operator==(const ExpenseDay &) const = default;
};
