#include "hospitals/models/HospitalFloors.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<HospitalFloors> HospitalFloors::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    HospitalFloors floors;
    for (const QJsonValue &entry : object->value(u"floorList").toArray())
        floors.floorList << HospitalFloor::from(entry.toObject());
    return floors;
}
