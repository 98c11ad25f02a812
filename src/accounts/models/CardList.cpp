/*
 * Holds the user's card list and summarises its default card. cardList() clears the stored list
 * for good when its first card has no number. callDefaultCard gives one of three results:
 * placeholder text for an empty list, the first card whose defaultFlag reads as 1, or a "no
 * default" placeholder.
 */
#include "accounts/models/CardList.h"

QList<SingleCard> &CardList::cardList()
{
    // Only the first card is checked, so [{cardNumber null}, {cardNumber "A1"}] is cleared as a
    // whole.
    if (!m_cardList.isEmpty() && m_cardList.first().cardNumber.isNull())
        m_cardList = {};
    return m_cardList;
}

QJsonObject CardList::callDefaultCard() const
{
    // This reads m_cardList directly, so a placeholder list that cardList() has not yet cleared is
    // not treated as empty here.
    if (m_cardList.isEmpty())
        return {{QStringLiteral("cardNumber"), QStringLiteral("请选择诊疗卡")},
                {QStringLiteral("cardType"), QStringLiteral("诊疗卡")},
                {QStringLiteral("hosName"), QStringLiteral("未选择")}};
    // When several cards read as default, the first one wins.
    for (const SingleCard &card : m_cardList) {
        if (card.isDefault())
            return {{QStringLiteral("cardNumber"), card.cardNumber.isNull() ? QStringLiteral("") : card.cardNumber},
                    {QStringLiteral("cardType"), card.cardType.isNull() ? QStringLiteral("") : card.cardType},
                    {QStringLiteral("hosName"), card.getHosName()},
                    {QStringLiteral("cardTypeName"), card.getCardTypeName()}};
    }
    // Unlike the empty-list case, this summary also carries cardTypeName.
    return {{QStringLiteral("cardNumber"), QStringLiteral("未设置默认卡")},
            {QStringLiteral("cardType"), QStringLiteral("")},
            {QStringLiteral("hosName"), QStringLiteral("未选择")},
            {QStringLiteral("cardTypeName"), QStringLiteral("")}};
}
