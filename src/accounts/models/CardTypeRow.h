#pragma once

#include <QJsonObject>
#include <QString>

// One card type a hospital offers (an entry of 10020701), as the card-type
// chooser lists it and hands it on.
struct CardTypeRow
{
    QString cardType;
    QString cardTypeName;
    QString hosName;
    QString hosId;

    static CardTypeRow from(const QJsonObject &type);

    bool operator==(const CardTypeRow &) const = default;
};
