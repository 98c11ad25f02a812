#include "registration/models/ExpertSearchResult.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ExpertSearchResult> ExpertSearchResult::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"list"});
    if (!rows)
        return std::nullopt;
    return ExpertSearchResult{ServiceRows::read(*rows, JsonModelMapper::fromObject<DocInfoModel>)};
}
