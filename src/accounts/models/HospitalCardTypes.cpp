#include "accounts/models/HospitalCardTypes.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

HospitalCardTypes HospitalCardTypes::from(const QJsonObject &hospital)
{
    HospitalCardTypes read{ServiceValue::text(hospital.value(u"hosName")), {}};
    // An entry that is no object is a card type without values.
    for (const QJsonValue &type : hospital.value(u"cardList").toArray())
        read.cardList.append(CardTypeRow::from(type.toObject()));
    return read;
}
