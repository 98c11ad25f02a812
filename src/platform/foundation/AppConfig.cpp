/*
 * Holds one configuration object loaded from a JSON file. A separate set of override keys is
 * checked before it on every lookup. The file is named by PATIENT_CLIENT_CONFIG or, failing that,
 * is the first config.json found in the binary's folder or up to two levels above it.
 */
#include "platform/foundation/AppConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

AppConfig &AppConfig::instance()
{
    static AppConfig config;
    return config;
}

AppConfig::AppConfig()
{
    QString path = qEnvironmentVariable("PATIENT_CLIENT_CONFIG");
    // Without a QCoreApplication the binary's folder is unknown, so only the environment variable
    // can name a file.
    if (path.isEmpty() && QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString &candidate : {dir + QStringLiteral("/config.json"), dir + QStringLiteral("/../config.json"),
                                         dir + QStringLiteral("/../../config.json")}) {
            if (QFileInfo::exists(candidate)) {
                path = candidate;
                break;
            }
        }
    }
    if (!path.isEmpty())
        load(path);
}

void AppConfig::load(const QString &path)
{
    m_path = QFileInfo(path).absoluteFilePath();
    QFile file(m_path);
    // An unreadable file, or JSON that is not an object, leaves the configuration empty, but the
    // path is still kept for resolvePath.
    m_values = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void AppConfig::setOverrides(const QJsonObject &overrides)
{
    if (overrides.isEmpty()) {
        m_overrides = {};
        return;
    }
    // Keys merge into any earlier overrides rather than replacing the whole set.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        m_overrides.insert(it.key(), it.value());
}

QJsonValue AppConfig::value(const QString &key) const
{
    if (m_overrides.contains(key))
        return m_overrides.value(key);
    return m_values.value(key);
}

QString AppConfig::string(const QString &key) const
{
    return value(key).toVariant().toString();
}

QJsonObject AppConfig::object(const QString &key) const
{
    return value(key).toObject();
}

QStringList AppConfig::stringList(const QString &key) const
{
    QStringList out;
    for (const QJsonValue &v : value(key).toArray())
        out << v.toString();
    return out;
}

QString AppConfig::resolvePath(const QString &path) const
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    // Example: with the file at /app/config.json, certs/a.pem resolves to /app/certs/a.pem; with
    // no file loaded, the current folder is the base.
    const QString base = m_path.isEmpty() ? QDir::currentPath() : QFileInfo(m_path).absolutePath();
    return QDir(base).absoluteFilePath(path);
}
