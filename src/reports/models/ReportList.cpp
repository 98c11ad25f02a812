#include "reports/models/ReportList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<ReportList> ReportList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    ReportList out;
    for (const QJsonValue &entry : object->value(u"list").toArray())
        out.list << ReportListRow::from(entry.toObject());
    return out;
}
