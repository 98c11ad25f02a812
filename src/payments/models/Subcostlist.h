/*
 * Holds one charge item with every property optional ("*"). All values stay text exactly as the
 * service sends them; quantities and prices are not parsed here.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One charge item of an expense category.
class Subcostlist
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString costName MEMBER costName)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(QString unitPrice MEMBER unitPrice)
    Q_PROPERTY(QString valuationAmount MEMBER valuationAmount)
public:
    bool operator==(const Subcostlist &) const = default;

    QString costName;
    QString quantity;
    QString unit;
    QString unitPrice;
    QString valuationAmount;
};
