#include "messages/models/LeaveWordMessage.h"

#include "platform/json/ServiceValue.h"

LeaveWordMessage LeaveWordMessage::from(const QJsonObject &entry)
{
    return LeaveWordMessage{ServiceValue::text(entry.value(u"messageContent"))};
}
