#include "registration/models/DistrictList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<DistrictList> DistrictList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    DistrictList list;
    for (const QJsonValue &entry : object->value(u"districtList").toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject district = entry.toObject();
        District read{ServiceValue::text(district.value(u"districtName")), {}};
        for (const QJsonValue &hospital : district.value(u"hosList").toArray())
            if (hospital.isObject())
                read.hosList.append(AreaHospital::from(hospital.toObject()));
        list.districtList.append(read);
    }
    return list;
}
