/*
 * A card is default when defaultFlag read as an integer equals 1.
 */
#include "accounts/models/SingleCard.h"

#include "accounts/models/IdentityText.h"

bool SingleCard::isDefault() const
{
    return IdentityText::intValue(defaultFlag) == 1;
}
