/*
 * Reads who a sign-in names. An answer that is not an object gives no value; otherwise psnId is
 * read through ServiceValue::text.
 */
#include "accounts/models/SignedInPerson.h"

#include "platform/json/ServiceValue.h"

std::optional<SignedInPerson> SignedInPerson::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return SignedInPerson{ServiceValue::text(object->value(u"psnId"))};
}
