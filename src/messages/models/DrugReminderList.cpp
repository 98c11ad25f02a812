#include "messages/models/DrugReminderList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<DrugReminderList> DrugReminderList::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    return DrugReminderList{ServiceRows::read<DrugReminder>(object->value(u"drugReminderList"))};
}
