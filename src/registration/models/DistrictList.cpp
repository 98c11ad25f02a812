#include "registration/models/DistrictList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<DistrictList> DistrictList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return DistrictList{ServiceRows::read(object->value(u"districtList"), [](const QJsonObject &district) {
        return District{ServiceValue::text(district.value(u"districtName")),
                        ServiceRows::read<AreaHospital>(district.value(u"hosList"))};
    })};
}
