#include "messages/models/LeaveWordMessages.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<LeaveWordMessages> LeaveWordMessages::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    // The answers are matched to the questions by their place.
    LeaveWordMessages messages;
    for (const QJsonObject &entry : ServiceRows::byPlace(object->value(u"list")))
        messages.list << LeaveWordMessage::from(entry);
    return messages;
}
