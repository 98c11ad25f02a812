#pragma once

#include <QJsonObject>
#include <QString>

// A checkup package of the catalogue (102402) and of the search (102413).
// Texts as sent, a number as its digits.
struct CheckupPackage
{
    QString packageCode; // handed to the package's detail
    QString packageName;
    QString price; // an amount, read as money where shown
    QString fitPeople;
    QString introduce;

    static CheckupPackage from(const QJsonObject &package);

    bool operator==(const CheckupPackage &) const = default;
};
