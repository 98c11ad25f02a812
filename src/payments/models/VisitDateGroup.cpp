/*
 * Builds one date group from a dateList entry: each text field is read through ServiceValue::text
 * and the resList rows through ServiceRows::read.
 */
#include "payments/models/VisitDateGroup.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

VisitDateGroup VisitDateGroup::from(const QJsonObject &group)
{
    return {ServiceValue::text(group.value(u"resDate")), ServiceValue::text(group.value(u"hosName")),
            ServiceValue::text(group.value(u"patientId")), ServiceRows::read<VisitRow>(group.value(u"resList"))};
}
