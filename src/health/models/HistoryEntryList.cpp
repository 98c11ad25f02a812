#include "health/models/HistoryEntryList.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

std::optional<HistoryEntryList> HistoryEntryList::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> entries = ServiceValue::array(answer);
    if (!entries)
        return std::nullopt;
    HistoryEntryList out;
    for (const QJsonValue &entry : *entries)
        out.entries << HistoryEntry::from(entry.toObject());
    return out;
}
