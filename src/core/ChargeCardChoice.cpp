/*
 * Reads and writes the default charge card under three stored keys. keepListDefaults fills in only
 * the keys that are absent or null.
 */
#include "core/ChargeCardChoice.h"

#include "core/UserDefaultsUtils.h"

namespace {
const QString kCardType = QStringLiteral("cardType");
const QString kCardTypeName = QStringLiteral("cardTypeName");
const QString kCardNumber = QStringLiteral("cardNumber");

// A stored empty text counts as present and is kept.
void keepOr(const QString &key, const QString &fallback)
{
    const QJsonValue value = UserDefaultsUtils::valueWithKey(key);
    if (value.isUndefined() || value.isNull())
        UserDefaultsUtils::saveValue(fallback, key);
}
} // namespace

QString ChargeCardChoice::cardType()
{
    return UserDefaultsUtils::stringWithKey(kCardType);
}
QString ChargeCardChoice::cardTypeName()
{
    return UserDefaultsUtils::stringWithKey(kCardTypeName);
}
QString ChargeCardChoice::cardNumber()
{
    return UserDefaultsUtils::stringWithKey(kCardNumber);
}

bool ChargeCardChoice::hasTypeName()
{
    return !UserDefaultsUtils::valueWithKey(kCardTypeName).isUndefined();
}

void ChargeCardChoice::remember(const QJsonObject &card)
{
    // Each setting is copied from the card field of the same name, so the card's keys must match
    // the stored ones.
    for (const QString &key : {kCardTypeName, kCardType, kCardNumber})
        UserDefaultsUtils::saveValue(card.value(key), key);
}

void ChargeCardChoice::keepListDefaults()
{
    // With no cardType stored, the list sends 10, and 10 then stays stored.
    keepOr(kCardType, QStringLiteral("10"));
    keepOr(kCardTypeName, QString());
    keepOr(kCardNumber, QString());
}

QString ChargeCardChoice::numberKey()
{
    return kCardNumber;
}
