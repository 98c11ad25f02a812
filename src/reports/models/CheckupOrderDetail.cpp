#include "reports/models/CheckupOrderDetail.h"

#include "models/MoneyText.h"
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/StateValue.h"

std::optional<CheckupOrderDetail> CheckupOrderDetail::from(const QJsonValue &answer, const AskedRecord &asked)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // The screen shows the order's state and price: without them, or of
    // another order, the answer says nothing of the one asked.
    const QJsonObject order = object->value(u"order").toObject();
    if (!asked.isNamedBy(order.value(u"platCheckupId")) || !StateValue::of(order.value(u"orderStatus"))
        || !MoneyText::isAmount(order.value(u"allprice")))
        return std::nullopt;
    return CheckupOrderDetail{CheckupOrder::from(order), ServiceValue::text(object->value(u"createTime")),
                              StateValue::of(object->value(u"orderStatus"))};
}
