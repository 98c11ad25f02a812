/*
 * Builds a TimelineVisit from one object of the timeline answer by reading each of its seven keys
 * as text through ServiceValue, in the struct's field order.
 */
#include "health/models/TimelineVisit.h"

#include "platform/json/ServiceValue.h"

TimelineVisit TimelineVisit::from(const QJsonObject &visit)
{
    const auto text = [&visit](QStringView key) { return ServiceValue::text(visit.value(key)); };
    return {text(u"encountDate"), text(u"actNumber"),       text(u"visitOrgName"), text(u"deptName"),
            text(u"doctorName"),  text(u"encountTypeName"), text(u"diagnosisName")};
}
