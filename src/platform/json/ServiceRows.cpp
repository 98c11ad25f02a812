/*
 * Two ways of taking a list's objects: one skips entries that are not objects, the other keeps
 * every place.
 */
#include "platform/json/ServiceRows.h"

QList<QJsonObject> ServiceRows::objects(const QJsonValue &list)
{
    return read(list, [](const QJsonObject &entry) { return entry; });
}

QList<QJsonObject> ServiceRows::byPlace(const QJsonValue &list)
{
    QList<QJsonObject> entries;
    // toObject() gives an empty object for an entry that is not an object, so later entries keep
    // their index.
    for (const QJsonValue &entry : list.toArray())
        entries.append(entry.toObject());
    return entries;
}
