#pragma once

#include <QMetaType>
#include <QString>

// One ordering entry of the area-wide doctor search.
class Order
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString attributeName MEMBER attributeName)
    Q_PROPERTY(QString displayName MEMBER displayName)
public:
    bool operator==(const Order &) const = default;

    QString attributeName;
    QString displayName;
};
