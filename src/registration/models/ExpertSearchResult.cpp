#include "registration/models/ExpertSearchResult.h"

#include "platform/json/ServiceValue.h"
#include "registration/models/ExpertDoctorList.h"

#include <QJsonArray>

std::optional<ExpertSearchResult> ExpertSearchResult::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    ExpertSearchResult result;
    for (const QJsonValue &entry : object->value(u"list").toArray())
        result.list.append(ExpertDoctorList::doctor(entry));
    return result;
}
