/*
 * Reads and presents the signed-in user. from refuses an answer that is not an object, or is an
 * empty one, and otherwise maps the properties by name through JsonModelMapper. fromJson turns a
 * refusal into a default UserInfo. The display helpers derive the masked ID and phone, sex and
 * birthday from idCard, mobile and the stored sex. callDefaultCard summarises the first card whose
 * defaultFlag reads as 1.
 */
#include "accounts/models/UserInfo.h"

#include "accounts/models/IdentityText.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

std::optional<UserInfo> UserInfo::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // An account always names its person: one that says nothing is no answer.
    if (!object || object->isEmpty())
        return std::nullopt;
    // Every field is optional, so the mapper refuses no other object.
    return JsonModelMapper::fromObject<UserInfo>(*object);
}

UserInfo UserInfo::fromJson(const QJsonValue &data)
{
    // An empty object is refused by from, so it also comes back as a default user.
    return from(data).value_or(UserInfo());
}

QJsonObject UserInfo::callDefaultCard() const
{
    for (const SingleCard &card : cardList) {
        if (card.isDefault())
            return {{QStringLiteral("cardNumber"), card.cardNumber.isNull() ? QStringLiteral("") : card.cardNumber},
                    {QStringLiteral("cardType"), card.getCardTypeName()},
                    {QStringLiteral("hosName"), card.getHosName()}};
    }
    // With no default card, cardNumber carries placeholder text instead of a number.
    return {{QStringLiteral("cardNumber"), QStringLiteral("未添加")},
            {QStringLiteral("cardType"), QStringLiteral("")},
            {QStringLiteral("hosName"), QStringLiteral("未选择")}};
}

QString UserInfo::idCardWithHide() const
{
    // With 6 stars, a 15-character ID keeps characters 0–5 and 12–14, and an 18-character one
    // keeps 0–5 and 14–17.
    return IdentityText::maskIdCard(idCard, 6, 12, 14);
}

QString UserInfo::phoneWithHide() const
{
    return IdentityText::maskPhone(mobile);
}

QString UserInfo::sex() const
{
    if (storedSex.isEmpty())
        return IdentityText::sexFromIdCard(idCard);
    // A stored value that reads as neither 1 nor 2, such as "男", is shown unchanged.
    switch (IdentityText::intValue(storedSex)) {
    case 1:
        return QStringLiteral("男");
    case 2:
        return QStringLiteral("女");
    default:
        return storedSex;
    }
}

QString UserInfo::getBirthday() const
{
    if (idCard.isEmpty())
        return QStringLiteral("未填");
    if (idCard.size() == 15)
        return QStringLiteral("19%1-%2-%3").arg(idCard.mid(6, 2), idCard.mid(8, 2), idCard.mid(10, 2));
    if (idCard.size() == 18)
        return QStringLiteral("%1-%2-%3").arg(idCard.mid(6, 4), idCard.mid(10, 2), idCard.mid(12, 2));
    return QString();
}

bool UserInfo::isShouldFillInfo() const
{
    // A null or short ID, or an empty name, means the profile still needs filling in.
    return idCard.isNull() || idCard.size() < 15 || name.isEmpty();
}
