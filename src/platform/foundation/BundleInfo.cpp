/*
 * Reads the bundled Info.json once into a process-wide cache, adds a default display name and
 * version when they are absent, and serves single keys from it; tests can replace or clear the
 * cache.
 */
#include "platform/foundation/BundleInfo.h"

#include <QFile>
#include <QJsonDocument>
#include <optional>

namespace {
std::optional<QJsonObject> &cached()
{
    static std::optional<QJsonObject> value;
    return value;
}
}

QJsonObject BundleInfo::info()
{
    if (!cached()) {
        QJsonObject loaded;
        QFile file(QStringLiteral(":/Info.json"));
        if (file.open(QIODevice::ReadOnly))
            loaded = QJsonDocument::fromJson(file.readAll()).object();
        if (!loaded.contains(QStringLiteral("CFBundleDisplayName")))
            loaded.insert(QStringLiteral("CFBundleDisplayName"), QStringLiteral("掌上医院"));
        if (!loaded.contains(QStringLiteral("CFBundleShortVersionString")))
            loaded.insert(QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.0.0"));
        cached() = loaded;
    }
    return *cached();
}

QString BundleInfo::displayName()
{
    return info().value(QStringLiteral("CFBundleDisplayName")).toString();
}

QString BundleInfo::shortVersion()
{
    return info().value(QStringLiteral("CFBundleShortVersionString")).toString();
}

QString BundleInfo::updateDate()
{
    // Goes through QVariant so that a numeric value also comes back as text.
    return info().value(QStringLiteral("KQUpdateDate")).toVariant().toString();
}

void BundleInfo::setInfoForTesting(const QJsonObject &info)
{
    // Stored as given, without the defaults that info() adds on a real load.
    cached() = info;
}

void BundleInfo::resetForTesting()
{
    cached().reset();
}
