#include "registration/models/ExpertSearchResult.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ExpertSearchResult> ExpertSearchResult::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return ExpertSearchResult{ServiceRows::read(object->value(u"list"), JsonModelMapper::fromObject<DocInfoModel>)};
}
