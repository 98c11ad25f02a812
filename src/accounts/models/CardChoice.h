#pragma once

#include "accounts/models/SingleCard.h"

#include <QJsonObject>
#include <QList>

// What the card chooser sends and how a card it acted on is found again.
// A card is found by its service id (by its whole value when it has none),
// never by its row: the list may have been reloaded or shortened meanwhile.
class CardChoice
{
public:
    // The chooser's tick: defaultFlag exactly "1" (not every integer 1).
    static bool isTicked(const SingleCard &card);
    // 10020601: the card's dictionary form with defaultFlag "1" and sysCode over it.
    static QJsonObject defaultCardArguments(const SingleCard &card, const QString &sysCode);
    // 100208: the card's id, sysCode and the signed-in person.
    static QJsonObject deleteArguments(const SingleCard &card, const QString &sysCode, const QString &psnId);
    // The position of card in cards, or -1 when it is no longer there.
    static int indexOf(const QList<SingleCard> &cards, const SingleCard &card);
    // Removes card when it is still there; false when it is not.
    static bool remove(QList<SingleCard> &cards, const SingleCard &card);
    // Flags card "1" when it is still there; the other cards stay as they are.
    static bool markDefault(QList<SingleCard> &cards, const SingleCard &card);
};
