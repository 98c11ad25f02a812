#include "messages/models/LeaveWordMessages.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<LeaveWordMessages> LeaveWordMessages::from(const QJsonValue &answer)
{
    // No data is no row; an object without its list is not known, as is an
    // answer that is no object.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"list"});
    if (!rows)
        return std::nullopt;
    // The answers are matched to the questions by their place.
    LeaveWordMessages messages;
    for (const QJsonObject &entry : ServiceRows::byPlace(*rows))
        messages.list << LeaveWordMessage::from(entry);
    return messages;
}
