#include "messages/models/DrugReminderList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<DrugReminderList> DrugReminderList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    DrugReminderList list;
    for (const QJsonValue &entry : object->value(u"drugReminderList").toArray())
        list.drugReminderList << DrugReminder::from(entry.toObject());
    return list;
}
