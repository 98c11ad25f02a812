#pragma once

#include <QJsonObject>
#include <QString>

// An examination item of a checkup package (itemList of 102403). Texts as
// sent, a number as its digits.
struct CheckupPackageItem
{
    QString num;
    QString itemName;
    QString clinical; // what the item tells, several lines

    static CheckupPackageItem from(const QJsonObject &item);

    bool operator==(const CheckupPackageItem &) const = default;
};
