#include "messages/models/DrugReminderList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<DrugReminderList> DrugReminderList::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"drugReminderList"});
    if (!rows)
        return std::nullopt;
    return DrugReminderList{ServiceRows::read<DrugReminder>(*rows)};
}
