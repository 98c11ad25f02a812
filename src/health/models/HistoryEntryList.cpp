/*
 * Reads a history answer into its entries: anything that is not a list is refused, otherwise each
 * row becomes a HistoryEntry.
 */
#include "health/models/HistoryEntryList.h"

#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<HistoryEntryList> HistoryEntryList::from(const QJsonValue &answer)
{
    const std::optional<QJsonArray> entries = ServiceValue::array(answer);
    if (!entries)
        return std::nullopt;
    HistoryEntryList out;
    out.entries = ServiceRows::read<HistoryEntry>(*entries);
    return out;
}
