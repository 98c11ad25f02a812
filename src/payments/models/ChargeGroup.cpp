/*
 * Reads one visit group from its JSON object, taking its text fields through ServiceValue::text
 * and its rows through ServiceRows::read.
 */
#include "payments/models/ChargeGroup.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

ChargeGroup ChargeGroup::from(const QJsonObject &group)
{
    return {ServiceValue::text(group.value(u"visitDate")), ServiceValue::text(group.value(u"weekday")),
            ServiceValue::text(group.value(u"hosName")), ServiceRows::read<ChargeRow>(group.value(u"difDeptList"))};
}
