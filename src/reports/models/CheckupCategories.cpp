#include "reports/models/CheckupCategories.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<CheckupCategories> CheckupCategories::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupCategories out;
    for (const QJsonValue &entry : object->value(u"packageTypeList").toArray())
        if (entry.isObject())
            out.packageTypeList << CheckupCategory::from(entry.toObject());
    return out;
}
