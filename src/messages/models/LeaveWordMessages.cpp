#include "messages/models/LeaveWordMessages.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<LeaveWordMessages> LeaveWordMessages::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    LeaveWordMessages messages;
    for (const QJsonValue &entry : object->value(u"list").toArray())
        messages.list << LeaveWordMessage::from(entry.toObject());
    return messages;
}
