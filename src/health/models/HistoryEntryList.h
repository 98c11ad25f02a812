#pragma once

#include "health/models/HistoryEntry.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// The entries of one history of the health file (101501, 101505, 101509), in
// the service's order.
struct HistoryEntryList
{
    QList<HistoryEntry> entries;

    // No data is no entry; an answer that is no list is refused.
    static std::optional<HistoryEntryList> from(const QJsonValue &answer);

    bool operator==(const HistoryEntryList &) const = default;
};
