#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The build's configuration: service root, system code, signing key, token
// password, pinned certificates, client keys and hospital page hosts.
// Read from resources/config.json as copied beside the binaries, or from the
// file named by PATIENT_CLIENT_CONFIG. Nothing secret is compiled in.
class AppConfig
{
public:
    static AppConfig &instance();

    QJsonValue value(const QString &key) const;
    QString string(const QString &key) const;
    QJsonObject object(const QString &key) const;
    QStringList stringList(const QString &key) const;
    // A path named in the file, taken relative to the file's folder.
    QString resolvePath(const QString &path) const;
    QString filePath() const { return m_path; }

    void load(const QString &path);
    // Tests replace single keys; an empty object drops every override.
    void setOverrides(const QJsonObject &overrides);

private:
    AppConfig();
    QString m_path;
    QJsonObject m_values;
    QJsonObject m_overrides;
};
