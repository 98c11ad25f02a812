#include "registration/models/ExpertDoctorList.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ExpertDoctorList> ExpertDoctorList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"docList"});
    if (!rows)
        return std::nullopt;
    // Each entry is read with every field the doctor information has.
    return ExpertDoctorList{ServiceRows::read(*rows, JsonModelMapper::fromObject<DocInfoModel>)};
}
