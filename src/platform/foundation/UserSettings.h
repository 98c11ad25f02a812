#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The per-user key-value store. Kept in memory and written to a JSON file
// that is replaced atomically on every save, so a value written survives a
// kill right after the write.
class UserSettings
{
public:
    static UserSettings &standard();

    QJsonValue value(const QString &key) const; // Undefined when absent
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QJsonValue &value); // Undefined or Null removes
    void remove(const QString &key);
    void removeKeys(const QStringList &keys);
    void setValues(const QJsonObject &values);
    QJsonObject all() const { return m_values; }

    bool synchronize();
    QString filePath() const { return m_path; }

    // Reloads from the file under the current data root (tests switch roots).
    void reload();

private:
    UserSettings();
    QString m_path;
    QJsonObject m_values;
};
