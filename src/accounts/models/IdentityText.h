#pragma once

#include <QString>

// Masks and readings of ID-card and phone numbers shared by the user models.
class IdentityText
{
public:
    // "未填" when empty; 15 or 18 characters: first 6, `stars`, the rest from `tailFrom`; else no text.
    static QString maskIdCard(const QString &idCard, int stars, int tailFrom15, int tailFrom18);
    // "未填" when empty; first 3, "****", the rest from index 7. Short numbers
    // reveal no more than an 11-digit one does.
    static QString maskPhone(const QString &phone);
    // From the 15th (of 15) or 17th (of 18) character: odd "男", even "女"; else "未填".
    static QString sexFromIdCard(const QString &idCard);
    // Leading white space, sign and digits; anything else reads 0.
    static int intValue(const QString &text);
};
