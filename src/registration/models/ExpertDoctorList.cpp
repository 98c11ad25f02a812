#include "registration/models/ExpertDoctorList.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>

DocInfoModel ExpertDoctorList::doctor(const QJsonValue &entry)
{
    return JsonModelMapper::fromJson<DocInfoModel>(entry).value_or(DocInfoModel());
}

std::optional<ExpertDoctorList> ExpertDoctorList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    ExpertDoctorList list;
    for (const QJsonValue &entry : object->value(u"docList").toArray())
        list.docList.append(doctor(entry));
    return list;
}
