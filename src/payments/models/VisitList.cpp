/*
 * Turns a visit answer into its date groups. An answer that ServiceValue::object does not accept
 * yields no list at all.
 */
#include "payments/models/VisitList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<VisitList> VisitList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return VisitList{ServiceRows::read<VisitDateGroup>(object->value(u"dateList"))};
}
