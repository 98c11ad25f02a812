/*
 * Reads the sign-up check. An answer that is not an object gives no value; otherwise registerFlag
 * is read through IntegerValue::of.
 */
#include "accounts/models/SignUpCheck.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

std::optional<SignUpCheck> SignUpCheck::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return SignUpCheck{IntegerValue::of(object->value(u"registerFlag"))};
}
