/*
 * Masks ID-card and phone numbers and reads sex from an ID, all by character position.
 */
#include "accounts/models/IdentityText.h"

#include "platform/json/IntegerValue.h"

// With 6 stars and tailFrom18 14, an 18-character ID keeps characters 0–5, then six stars, then
// characters 14–17: 16 characters in all.
QString IdentityText::maskIdCard(const QString &idCard, int stars, int tailFrom15, int tailFrom18)
{
    if (idCard.isEmpty())
        return QStringLiteral("未填");
    if (idCard.size() == 15)
        return idCard.left(6) + QString(stars, u'*') + idCard.mid(tailFrom15);
    if (idCard.size() == 18)
        return idCard.left(6) + QString(stars, u'*') + idCard.mid(tailFrom18);
    return QString();
}

QString IdentityText::maskPhone(const QString &phone)
{
    if (phone.isEmpty())
        return QStringLiteral("未填");
    // "13812345678" gives "138", "****" and "5678", so "138****5678".
    if (phone.size() >= 8)
        return phone.left(3) + QStringLiteral("****") + phone.mid(7);
    // An 11-digit number shows 3 of its first 7; keep that share for shorter ones.
    return phone.left(phone.size() * 3 / 11) + QStringLiteral("****");
}

QString IdentityText::sexFromIdCard(const QString &idCard)
{
    int index = -1;
    if (idCard.size() == 15)
        index = 14;
    else if (idCard.size() == 18)
        index = 16;
    if (index < 0)
        return QStringLiteral("未填");
    // The digit's parity picks the text: 7 gives "男", 4 gives "女".
    return intValue(idCard.mid(index, 1)) % 2 == 1 ? QStringLiteral("男") : QStringLiteral("女");
}

int IdentityText::intValue(const QString &text)
{
    return IntegerValue::of(text);
}
