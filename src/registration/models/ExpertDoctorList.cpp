#include "registration/models/ExpertDoctorList.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ExpertDoctorList> ExpertDoctorList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // Each entry is read with every field the doctor information has.
    return ExpertDoctorList{ServiceRows::read(object->value(u"docList"), JsonModelMapper::fromObject<DocInfoModel>)};
}
