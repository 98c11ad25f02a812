#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// A checkup package category of 102401 with its sub-categories, which the
// package list is narrowed by. Texts as sent, a number as its digits.
struct CheckupCategory
{
    struct Child
    {
        QString childName;
        QString childCode; // sent as packageType

        bool operator==(const Child &) const = default;
    };

    QString packageTypeName;
    QList<Child> childList;

    static CheckupCategory from(const QJsonObject &category);

    bool operator==(const CheckupCategory &) const = default;
};
