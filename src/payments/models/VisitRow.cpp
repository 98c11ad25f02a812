/*
 * Copies the four text fields of one resList row into a VisitRow, reading each through
 * ServiceValue::text.
 */
#include "payments/models/VisitRow.h"

#include "platform/json/ServiceValue.h"

VisitRow VisitRow::from(const QJsonObject &visit)
{
    return {ServiceValue::text(visit.value(u"deptName")), ServiceValue::text(visit.value(u"docName")),
            ServiceValue::text(visit.value(u"appointmentNumber")), ServiceValue::text(visit.value(u"transactNo"))};
}
