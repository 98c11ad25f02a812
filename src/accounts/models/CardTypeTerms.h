#pragma once

#include "accounts/models/CardTypeTerm.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The "CARD_TYPE" terms (100103): the names of the card types.
struct CardTypeTerms
{
    QList<CardTypeTerm> terms;

    // The name of a card type among the terms (the last match), or the
    // fallback when none matches.
    QString meaning(const QString &cardType, const QString &fallback) const;

    // No data is no terms (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<CardTypeTerms> from(const QJsonValue &answer);

    bool operator==(const CardTypeTerms &) const = default;
};
