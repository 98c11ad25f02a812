/*
 * Turns a check-in answer into its result: an object gives its resultMessage through
 * ServiceWords::of, and anything else gives none.
 */
#include "registration/models/CheckInResult.h"

#include "platform/json/ServiceValue.h"
#include "platform/json/ServiceWords.h"

#include <QJsonObject>

std::optional<CheckInResult> CheckInResult::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return CheckInResult{ServiceWords::of(object->value(u"resultMessage"))};
}
