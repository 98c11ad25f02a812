#include "hospitals/models/HospitalFloors.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<HospitalFloors> HospitalFloors::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return HospitalFloors{ServiceRows::read<HospitalFloor>(object->value(u"floorList"))};
}
