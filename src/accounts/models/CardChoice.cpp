/*
 * Builds the card chooser's request arguments and finds a card again in a list that may have
 * changed. indexOf matches by service id, or by whole-value equality when the card has no id.
 * remove and markDefault both find the card through it and return false when the card is gone.
 */
#include "accounts/models/CardChoice.h"

#include "platform/json/JsonModelMapper.h"

bool CardChoice::isTicked(const SingleCard &card)
{
    return card.defaultFlag == QStringLiteral("1");
}

QJsonObject CardChoice::defaultCardArguments(const SingleCard &card, const QString &sysCode)
{
    QJsonObject args = JsonModelMapper::toJson(card);
    // These are inserted after the card's own fields, so they replace any sysCode or defaultFlag
    // the card carried.
    args.insert(QStringLiteral("sysCode"), sysCode);
    args.insert(QStringLiteral("defaultFlag"), QStringLiteral("1"));
    return args;
}

QJsonObject CardChoice::deleteArguments(const SingleCard &card, const QString &sysCode, const QString &psnId)
{
    // A null id or psnId is replaced by empty text before it is inserted.
    return {{QStringLiteral("id"), card.id.isNull() ? QStringLiteral("") : card.id},
            {QStringLiteral("sysCode"), sysCode},
            {QStringLiteral("psnId"), psnId.isNull() ? QStringLiteral("") : psnId}};
}

int CardChoice::indexOf(const QList<SingleCard> &cards, const SingleCard &card)
{
    for (int i = 0; i < cards.size(); ++i) {
        const SingleCard &candidate = cards.at(i);
        // A card with id "7" matches the first entry with id "7" even if that entry's flag has
        // changed. A card with an empty id matches only an entry equal in every field.
        if (card.id.isEmpty() ? candidate == card : candidate.id == card.id)
            return i;
    }
    return -1;
}

bool CardChoice::remove(QList<SingleCard> &cards, const SingleCard &card)
{
    const int at = indexOf(cards, card);
    if (at < 0)
        return false;
    cards.removeAt(at);
    return true;
}

bool CardChoice::markDefault(QList<SingleCard> &cards, const SingleCard &card)
{
    const int at = indexOf(cards, card);
    if (at < 0)
        return false;
    cards[at].defaultFlag = QStringLiteral("1");
    return true;
}
