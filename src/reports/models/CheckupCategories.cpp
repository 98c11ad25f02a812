#include "reports/models/CheckupCategories.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupCategories> CheckupCategories::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"packageTypeList"});
    if (!rows)
        return std::nullopt;
    CheckupCategories out;
    out.packageTypeList = ServiceRows::read<CheckupCategory>(*rows);
    return out;
}
