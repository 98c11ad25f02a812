#include "reports/models/ReportList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ReportList> ReportList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    ReportList out;
    out.list = ServiceRows::read<ReportListRow>(object->value(u"list"));
    return out;
}
