#pragma once

#include <QJsonValue>
#include <QString>

// One cost item of an outpatient charge (a row of the charge's costList).
struct ChargeItem
{
    QString subCostTypeName;
    QString subCost; // amount as sent
    QString units;
    QString amount; // quantity

    // Anything that is not an item reads as an empty one.
    static ChargeItem from(const QJsonValue &item);

    bool operator==(const ChargeItem &) const = default;
};
