#include "reports/models/CheckupReportList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<CheckupReportList> CheckupReportList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupReportList out;
    for (const QJsonValue &entry : object->value(u"reportList").toArray())
        if (entry.isObject())
            out.reportList << CheckupReportEntry::from(entry.toObject());
    return out;
}
