#include "hospitals/models/ParkingFloors.h"

#include "platform/json/ServiceValue.h"

std::optional<ParkingFloors> ParkingFloors::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> list = ServiceValue::array(answer);
    if (!list)
        return std::nullopt;
    ParkingFloors parking;
    for (const QJsonValue &entry : *list)
        parking.floors << ParkingFloor::from(entry.toObject());
    return parking;
}
