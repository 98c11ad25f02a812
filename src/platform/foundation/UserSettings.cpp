#include "platform/foundation/UserSettings.h"

#include "platform/foundation/AppDirectories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDevice>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <algorithm>

UserSettings &UserSettings::standard()
{
    static UserSettings instance;
    return instance;
}

UserSettings::UserSettings()
{
    reload();
}

namespace {

Q_LOGGING_CATEGORY(lcSettings, "pc.foundation.settings")

// A write that died between its temporary copy and the rename leaves that copy
// ("settings.json.XXXXXX"); it holds the token and the person's ids.
void removeLeftoverCopies(const QString &path)
{
    const QFileInfo settings(path);
    const QString prefix = settings.fileName() + u'.';
    const QDir folder = settings.absoluteDir();
    // Names are compared by hand: a name filter would compile a pattern at every launch.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue;
        const QStringView suffix = QStringView(name).mid(prefix.size());
        const bool temporary = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        if (temporary && QFile::remove(folder.filePath(name)))
            qCInfo(lcSettings) << "removed a settings copy left by an interrupted write";
    }
}

// Kept beside the settings under a name of its own, so nothing is lost when
// the next write starts a fresh file.
void keepAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".corrupt-") + stamp + u'-' + QString::number(n);
    if (QFile::rename(path, aside))
        qCWarning(lcSettings) << "settings file is not readable; kept aside as" << QFileInfo(aside).fileName();
    else
        qCWarning(lcSettings) << "settings file is not readable and could not be kept aside";
}

} // namespace

void UserSettings::reload()
{
    m_path = AppDirectories::library() + QStringLiteral("/Preferences/settings.json");
    m_values = {};
    removeLeftoverCopies(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        m_values = document.object();
        return;
    }
    keepAside(m_path);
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
    removeKeys({key});
}

void UserSettings::removeKeys(const QStringList &keys)
{
    // Removing what is not there leaves the file as it is (the region home
    // clears the chosen hospital every time it shows).
    bool removed = false;
    for (const QString &key : keys) {
        if (m_values.contains(key)) {
            m_values.remove(key);
            removed = true;
        }
    }
    if (removed)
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
    AppDirectories::makePath(QFileInfo(m_path).absolutePath());
    // The store holds the identity of the signed-in person: owner-only access.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(m_values).toJson(QJsonDocument::Compact));
    return file.commit();
}
