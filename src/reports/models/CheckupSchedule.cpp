/*
 * Reads one schedule object and refuses it unless schDate gives a valid date through
 * ServiceCalendar::dateFromDigits. The date is kept as its text, not as the parsed date.
 */
#include "reports/models/CheckupSchedule.h"

#include "platform/foundation/ServiceCalendar.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupSchedule> CheckupSchedule::from(const QJsonObject &schedule)
{
    const QString date = ServiceValue::text(schedule.value(u"schDate"));
    if (!ServiceCalendar::dateFromDigits(date).isValid())
        return std::nullopt;
    return CheckupSchedule{date, ServiceValue::text(schedule.value(u"ampmName"))};
}
