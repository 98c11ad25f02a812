#include "registration/models/RealCost.h"

#include "models/MoneyText.h"
#include "platform/json/ServiceValue.h"

std::optional<RealCost> RealCost::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // A price the hospital did not give is none: the booking is not made at 0.00.
    const std::optional<QString> allFee = MoneyText::amount(object->value(u"allFee"));
    if (!allFee)
        return std::nullopt;
    return RealCost{*allFee};
}
