/*
 * Reads the answer to a submitted registration: any object gives a result whose fields are read
 * key by key, and an answer that is no object gives none.
 */
#include "registration/models/SubmittedRegistration.h"

#include "platform/json/ServiceValue.h"
#include "platform/json/ServiceWords.h"

#include <QJsonObject>

std::optional<SubmittedRegistration> SubmittedRegistration::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    SubmittedRegistration submitted;
    // An unpaid order is told by the key itself, whatever it holds.
    if (object->contains(u"unPayforExist"))
        submitted.unPayforExist = ServiceValue::text(object->value(u"unPayforExist"));
    // Only unPayforExist stays none when its key is absent; the other fields are read even from
    // missing keys.
    submitted.messageOut = ServiceWords::of(object->value(u"messageOut"));
    submitted.orderId = ServiceValue::text(object->value(u"orderId"));
    submitted.hosReturn = ServiceWords::of(object->value(u"hosReturn"));
    submitted.payType = ServiceValue::text(object->value(u"payType"));
    return submitted;
}
