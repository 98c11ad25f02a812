#include "messages/models/Survey.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<Survey> Survey::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    Survey survey;
    for (const QJsonValue &entry : object->value(u"categories").toArray())
        survey.categories << SurveyCategory::from(entry.toObject());
    return survey;
}
