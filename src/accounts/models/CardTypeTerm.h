#pragma once

#include <QJsonObject>
#include <QString>

// One card type among the "CARD_TYPE" terms: its code and its name.
struct CardTypeTerm
{
    QString code;
    QString meaning;

    static CardTypeTerm from(const QJsonObject &term);

    bool operator==(const CardTypeTerm &) const = default;
};
