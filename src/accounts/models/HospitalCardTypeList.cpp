#include "accounts/models/HospitalCardTypeList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<HospitalCardTypeList> HospitalCardTypeList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    HospitalCardTypeList read;
    // An entry that is no object is a hospital without name or types.
    for (const QJsonValue &hospital : object->value(u"hosCardList").toArray())
        read.hosCardList.append(HospitalCardTypes::from(hospital.toObject()));
    return read;
}
