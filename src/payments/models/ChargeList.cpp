/*
 * Reads one page of the charge list, refusing an answer that is not an object or has no result
 * list.
 */
#include "payments/models/ChargeList.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>

std::optional<ChargeList> ChargeList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // No data is no row; an object without its list is not known.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"result", u"medicalCostList"});
    if (!rows)
        return std::nullopt;
    ChargeList list;
    list.medicalCostList = ServiceRows::read<ChargeGroup>(*rows);
    // A missing or non-object pager reads as an empty object, so its totalPages value is
    // undefined.
    list.totalPages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    return list;
}
