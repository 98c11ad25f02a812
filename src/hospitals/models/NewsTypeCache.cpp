/*
 * Splits a type's bulletins into banner and list parts by isBanner, keeping order, and caches that
 * split under the type id.
 */
#include "hospitals/models/NewsTypeCache.h"

NewsTypeCache::Entry NewsTypeCache::split(const QList<Bulletin> &titleList)
{
    Entry entry;
    for (const Bulletin &bulletin : titleList)
        (bulletin.isBanner() ? entry.banner : entry.list).append(bulletin);
    return entry;
}

const NewsTypeCache::Entry &NewsTypeCache::store(const QString &typeId, const QList<Bulletin> &titleList)
{
    // Storing the same id again replaces its entry.
    return m_entries[typeId] = split(titleList);
}
