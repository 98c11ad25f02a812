#include "reports/models/CheckupOrderList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<CheckupOrderList> CheckupOrderList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupOrderList out;
    for (const QJsonValue &entry : object->value(u"orderList").toArray())
        if (entry.isObject())
            out.orderList << CheckupOrder::from(entry.toObject());
    return out;
}
