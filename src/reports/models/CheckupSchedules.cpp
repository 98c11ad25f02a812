#include "reports/models/CheckupSchedules.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupSchedules> CheckupSchedules::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"schemeList"});
    if (!rows)
        return std::nullopt;
    CheckupSchedules out;
    out.schemeList = ServiceRows::read<CheckupSchedule>(*rows);
    return out;
}
