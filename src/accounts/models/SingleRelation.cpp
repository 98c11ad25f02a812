/*
 * Gives a related patient's masked ID and phone and the sex read from the ID, all through
 * IdentityText.
 */
#include "accounts/models/SingleRelation.h"

#include "accounts/models/IdentityText.h"

QString SingleRelation::idCardWithHide() const
{
    // Both lengths keep the text from index 12. An 18-character ID shows 6 + 4 + 6 = 16
    // characters; a 15-character one shows 6 + 4 + 3 = 13.
    return IdentityText::maskIdCard(idCard, 4, 12, 12);
}

QString SingleRelation::phoneWithHide() const
{
    return IdentityText::maskPhone(phone);
}

QString SingleRelation::getSex() const
{
    return IdentityText::sexFromIdCard(idCard);
}
