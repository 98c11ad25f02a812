#include "reports/models/CheckupOrderList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupOrderList> CheckupOrderList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"orderList"});
    if (!rows)
        return std::nullopt;
    CheckupOrderList out;
    out.orderList = ServiceRows::read<CheckupOrder>(*rows);
    return out;
}
