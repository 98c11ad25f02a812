/*
 * Reads one floor's name and free-place count as text through ServiceValue::text.
 */
#include "hospitals/models/ParkingFloor.h"

#include "platform/json/ServiceValue.h"

ParkingFloor ParkingFloor::from(const QJsonObject &entry)
{
    return ParkingFloor{ServiceValue::text(entry.value(u"floorName")), ServiceValue::text(entry.value(u"leftNum"))};
}
