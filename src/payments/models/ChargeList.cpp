#include "payments/models/ChargeList.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<ChargeList> ChargeList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    ChargeList list;
    const QJsonObject result = object->value(u"result").toObject();
    for (const QJsonValue &group : result.value(u"medicalCostList").toArray())
        list.medicalCostList.append(ChargeGroup::from(group));
    list.totalPages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    return list;
}
