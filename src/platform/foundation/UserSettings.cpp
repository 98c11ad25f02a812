#include "platform/foundation/UserSettings.h"

#include "platform/foundation/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDevice>
#include <QJsonDocument>
#include <QSaveFile>

UserSettings &UserSettings::standard()
{
    static UserSettings instance;
    return instance;
}

UserSettings::UserSettings()
{
    reload();
}

void UserSettings::reload()
{
    m_path = AppDirectories::library() + QStringLiteral("/Preferences/settings.json");
    m_values = {};
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        m_values = QJsonDocument::fromJson(file.readAll()).object();
}

QJsonValue UserSettings::value(const QString &key) const
{
    return m_values.value(key);
}

bool UserSettings::contains(const QString &key) const
{
    return m_values.contains(key);
}

void UserSettings::setValue(const QString &key, const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        m_values.remove(key);
    else
        m_values.insert(key, value);
    synchronize();
}

void UserSettings::remove(const QString &key)
{
    m_values.remove(key);
    synchronize();
}

void UserSettings::removeKeys(const QStringList &keys)
{
    if (keys.isEmpty())
        return;
    for (const QString &key : keys)
        m_values.remove(key);
    synchronize();
}

void UserSettings::setValues(const QJsonObject &values)
{
    if (values.isEmpty())
        return;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.value().isNull() || it.value().isUndefined())
            m_values.remove(it.key());
        else
            m_values.insert(it.key(), it.value());
    }
    synchronize();
}

bool UserSettings::synchronize()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The store holds the identity of the signed-in person: owner-only access.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Compact));
    return file.commit();
}
