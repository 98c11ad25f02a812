#include "reports/models/CheckupReportList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupReportList> CheckupReportList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupReportList out;
    out.reportList = ServiceRows::read<CheckupReportEntry>(object->value(u"reportList"));
    return out;
}
