/*
 * Gives nullopt unless ServiceValue::array yields a list; each row is then read as a ParkingFloor
 * by ServiceRows::read.
 */
#include "hospitals/models/ParkingFloors.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ParkingFloors> ParkingFloors::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> list = ServiceValue::array(answer);
    if (!list)
        return std::nullopt;
    return ParkingFloors{ServiceRows::read<ParkingFloor>(*list)};
}
