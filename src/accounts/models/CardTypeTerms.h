#pragma once

#include <QJsonArray>
#include <QString>

// The "CARD_TYPE" terms of the parameter table.
class CardTypeTerms
{
public:
    // The name of a card type among the terms (the last match), or the
    // fallback when none matches.
    static QString meaning(const QJsonArray &terms, const QString &cardType, const QString &fallback);
};
