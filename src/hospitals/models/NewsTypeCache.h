#pragma once

#include "hospitals/models/Bulletin.h"

#include <QHash>
#include <QList>
#include <QString>

// The bulletins of each news type loaded while the news screen lives, split
// into banner items and list items in answer order. Keyed by the type id
// text that was sent.
class NewsTypeCache
{
public:
    struct Entry
    {
        QList<Bulletin> banner;
        QList<Bulletin> list;
    };

    bool isLoaded(const QString &typeId) const { return m_entries.contains(typeId); }
    // Stores an answer; an answer that decoded to nothing is an empty type.
    const Entry &store(const QString &typeId, const QList<Bulletin> &titleList);
    Entry entry(const QString &typeId) const { return m_entries.value(typeId); }

    static Entry split(const QList<Bulletin> &titleList);

private:
    QHash<QString, Entry> m_entries;
};
