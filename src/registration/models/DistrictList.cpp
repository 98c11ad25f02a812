#include "registration/models/DistrictList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<DistrictList> DistrictList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"districtList"});
    if (!rows)
        return std::nullopt;
    return DistrictList{ServiceRows::read(*rows, [](const QJsonObject &district) {
        return District{ServiceValue::text(district.value(u"districtName")),
                        ServiceRows::read<AreaHospital>(district.value(u"hosList"))};
    })};
}
