#include "hospitals/models/HospitalFloors.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<HospitalFloors> HospitalFloors::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"floorList"});
    if (!rows)
        return std::nullopt;
    return HospitalFloors{ServiceRows::read<HospitalFloor>(*rows)};
}
