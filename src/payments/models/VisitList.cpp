#include "payments/models/VisitList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<VisitList> VisitList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    VisitList list;
    for (const QJsonValue &group : object->value(u"dateList").toArray())
        list.dateList.append(VisitDateGroup::from(group));
    return list;
}
