#include "messages/models/DrugReminder.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

DrugReminder DrugReminder::from(const QJsonObject &entry)
{
    const auto text = [&entry](QStringView key) { return ServiceValue::text(entry.value(key)); };
    DrugReminder reminder;
    reminder.drugReminderId = text(u"drugReminderId");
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
    for (const QJsonValue &time : entry.value(u"drugTimeList").toArray())
        reminder.drugTimeList << ServiceValue::text(time.toObject().value(u"drugTime"));
    return reminder;
}
