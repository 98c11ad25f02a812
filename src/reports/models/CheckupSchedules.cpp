#include "reports/models/CheckupSchedules.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<CheckupSchedules> CheckupSchedules::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupSchedules out;
    for (const QJsonValue &entry : object->value(u"schemeList").toArray())
        if (entry.isObject())
            out.schemeList << CheckupSchedule::from(entry.toObject());
    return out;
}
