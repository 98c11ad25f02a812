#include "reports/models/CheckupSchedules.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupSchedules> CheckupSchedules::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupSchedules out;
    out.schemeList = ServiceRows::read<CheckupSchedule>(object->value(u"schemeList"));
    return out;
}
