#include "registration/models/RealCost.h"

#include "platform/json/ServiceValue.h"

std::optional<RealCost> RealCost::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return RealCost{ServiceValue::text(object->value(u"allFee"))};
}
