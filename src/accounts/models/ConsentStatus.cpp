/*
 * Reads the consent answer. An answer that is not an object gives no value; otherwise
 * ifUpdateVersion is read through IntegerValue::of.
 */
#include "accounts/models/ConsentStatus.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

std::optional<ConsentStatus> ConsentStatus::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return ConsentStatus{IntegerValue::of(object->value(u"ifUpdateVersion"))};
}
