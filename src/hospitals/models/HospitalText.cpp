/*
 * Reads a hospital text answer and decides from its ifSign whether the patient still has to sign.
 */
#include "hospitals/models/HospitalText.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

bool HospitalText::mustSign() const
{
    // Only an ifSign that reads as the integer 1 asks for signing; any other integer reading does
    // not.
    return IntegerValue::of(ifSign) == 1;
}

// docs: begin hospital-text-reader
std::optional<HospitalText> HospitalText::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return HospitalText{ServiceValue::content(object->value(u"content")),
                        ServiceValue::text(object->value(u"mimeType")), ServiceValue::text(object->value(u"ifSign"))};
}
// docs: end hospital-text-reader
