#pragma once

#include "payments/models/Subcostlist.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One expense category with its items; a category without subCostList is refused.
class Costlist
{
    Q_GADGET
    Q_CLASSINFO("optional", "category,categoryCost")
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString categoryCost MEMBER categoryCost)
    Q_PROPERTY(QList<Subcostlist> subCostList MEMBER subCostList)
public:
    bool operator==(const Costlist &) const = default;

    QString category;
    QString categoryCost;
    QList<Subcostlist> subCostList;
};
