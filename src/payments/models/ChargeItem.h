#pragma once

#include <QJsonObject>
#include <QString>

// One cost item of an outpatient charge (a row of the charge's costList).
struct ChargeItem
{
    QString subCostTypeName;
    QString subCost; // amount as sent
    QString units;
    QString amount; // quantity

    static ChargeItem from(const QJsonObject &item);

    bool operator==(const ChargeItem &) const = default;
};
