#include "reports/models/CheckupCategories.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupCategories> CheckupCategories::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupCategories out;
    out.packageTypeList = ServiceRows::read<CheckupCategory>(object->value(u"packageTypeList"));
    return out;
}
