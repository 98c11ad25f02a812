#include "messages/models/DrugReminder.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<DrugReminder> DrugReminder::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    DrugReminder reminder;
    reminder.drugReminderId = text(u"drugReminderId");
    if (reminder.drugReminderId.isEmpty())
        return std::nullopt;
    reminder.drugName = text(u"drugName");
    if (entry.contains(u"hosName"))
        reminder.hosName = text(u"hosName");
    reminder.deptName = text(u"deptName");
    reminder.usage = text(u"usage");
    reminder.dosage = text(u"dosage");
    reminder.frequency = text(u"frequency");
    reminder.startDate = text(u"startDate");
    reminder.endDate = text(u"endDate");
    reminder.memo = text(u"memo");
    // The first, second and third times are the entries by their place.
    for (const QJsonObject &time : ServiceRows::byPlace(entry.value(u"drugTimeList")))
        reminder.drugTimeList << ServiceValue::text(time.value(u"drugTime"));
    return reminder;
}
