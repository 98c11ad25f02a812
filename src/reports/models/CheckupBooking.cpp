/*
 * Reads the booking answer into a CheckupBooking, taking platCheckupId as text. An answer
 * ServiceValue::object refuses gives nothing.
 */
#include "reports/models/CheckupBooking.h"

#include "platform/json/ServiceValue.h"

std::optional<CheckupBooking> CheckupBooking::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return CheckupBooking{ServiceValue::text(object->value(u"platCheckupId"))};
}
