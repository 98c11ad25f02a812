#pragma once

#include "accounts/models/SingleCard.h"

#include <QJsonObject>
#include <QList>

// The user's cards (100207).
class CardList
{
    Q_GADGET
    // Without its list (`{}` too) the answer is not known: no cards is an empty list.
    Q_PROPERTY(QList<SingleCard> cardList MEMBER m_cardList)
public:
    // A list whose first card has no number is an empty placeholder: from
    // then on the list is empty.
    QList<SingleCard> &cardList();
    // Summary of the default card: cardNumber, cardType (the code), hosName, cardTypeName.
    QJsonObject callDefaultCard() const;

    QList<SingleCard> storedCards() const { return m_cardList; }
    void setCards(const QList<SingleCard> &cards) { m_cardList = cards; }

    bool operator==(const CardList &) const = default;

private:
    QList<SingleCard> m_cardList;
};

Q_DECLARE_METATYPE(CardList)
