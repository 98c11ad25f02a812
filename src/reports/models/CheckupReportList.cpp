#include "reports/models/CheckupReportList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupReportList> CheckupReportList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"reportList"});
    if (!rows)
        return std::nullopt;
    CheckupReportList out;
    out.reportList = ServiceRows::read<CheckupReportEntry>(*rows);
    return out;
}
