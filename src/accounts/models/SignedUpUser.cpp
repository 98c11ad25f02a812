/*
 * Reads the sign-up answer. An answer that is not an object gives no value; otherwise psnId and
 * phone are read through ServiceValue::text.
 */
#include "accounts/models/SignedUpUser.h"

#include "platform/json/ServiceValue.h"

std::optional<SignedUpUser> SignedUpUser::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return SignedUpUser{ServiceValue::text(object->value(u"psnId")), ServiceValue::text(object->value(u"phone"))};
}
