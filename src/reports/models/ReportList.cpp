#include "reports/models/ReportList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<ReportList> ReportList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"list"});
    if (!rows)
        return std::nullopt;
    ReportList out;
    out.list = ServiceRows::read<ReportListRow>(*rows);
    return out;
}
