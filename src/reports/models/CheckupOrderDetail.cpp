#include "reports/models/CheckupOrderDetail.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupOrderDetail> CheckupOrderDetail::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // Without its order (one the service no longer knows) the answer says nothing of it.
    const QJsonObject order = object->value(u"order").toObject();
    if (order.isEmpty())
        return std::nullopt;
    return CheckupOrderDetail{CheckupOrder::from(order), ServiceValue::text(object->value(u"createTime")),
                              IntegerValue::of(object->value(u"orderStatus"))};
}
