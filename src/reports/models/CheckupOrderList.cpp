#include "reports/models/CheckupOrderList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupOrderList> CheckupOrderList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupOrderList out;
    out.orderList = ServiceRows::read<CheckupOrder>(object->value(u"orderList"));
    return out;
}
