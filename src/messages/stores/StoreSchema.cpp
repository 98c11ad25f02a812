/*
 * Reads the schema texts of the two stores from compiled-in resources, registering the resource
 * bundle before the first read.
 */
#include "messages/stores/StoreSchema.h"

#include <QFile>

namespace {
QString readSchema(const QString &name)
{
    // A missing or unreadable resource gives an empty text, not an error.
    QFile file(QStringLiteral(":/messages/stores/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

// Resources of a static library are registered by hand.
static void registerStoreResources()
{
    // The language runs this initializer only once, even when first calls arrive together.
    static const bool registered = [] {
        Q_INIT_RESOURCE(MessageStores);
        return true;
    }();
    Q_UNUSED(registered);
}

QString StoreSchema::messageStore()
{
    registerStoreResources();
    return readSchema(QStringLiteral("MessageSql.sql"));
}

QString StoreSchema::medicationStore()
{
    registerStoreResources();
    return readSchema(QStringLiteral("temp.sql"));
}
