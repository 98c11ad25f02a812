#include "reports/models/CheckupSchedule.h"

#include "platform/json/ServiceValue.h"

CheckupSchedule CheckupSchedule::from(const QJsonObject &schedule)
{
    return CheckupSchedule{ServiceValue::text(schedule.value(u"schDate")),
                           ServiceValue::text(schedule.value(u"ampmName"))};
}
