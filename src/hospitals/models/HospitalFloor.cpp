/*
 * Reads one floor-list entry, taking each of its four fields through ServiceValue::text.
 */
#include "hospitals/models/HospitalFloor.h"

#include "platform/json/ServiceValue.h"

HospitalFloor HospitalFloor::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    return HospitalFloor{text(u"floorUrl"), text(u"floorNum"), text(u"floorInfo"), text(u"layerInfo")};
}
