/*
 * Reads a survey answer into its list of categories.
 */
#include "messages/models/Survey.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<Survey> Survey::from(const QJsonValue &answer)
{
    // Whatever ServiceValue::object refuses is refused here.
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return Survey{ServiceRows::read<SurveyCategory>(object->value(u"categories"))};
}
