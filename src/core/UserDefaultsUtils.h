#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

// The one access layer over the stored settings; every write is saved at once.
class UserDefaultsUtils
{
public:
    static void saveValue(const QJsonValue &value, const QString &key); // Undefined/Null removes
    static QJsonValue valueWithKey(const QString &key);                 // Undefined when absent
    static QString stringWithKey(const QString &key);                   // null text when absent
    static QStringList textsWithKey(const QString &key);                // a stored list's texts; other entries skipped
    static bool boolValueWithKey(const QString &key);
    static void saveBoolValue(bool value, const QString &key);
    static void removeValueWithKey(const QString &key);
    static void removeValueWithArray(const QStringList &keys);
    static void saveWithDic(const QJsonObject &values);
    static void print();
    static void deleteFileWithFilename(const QString &fileName);
    // True when any value is missing, not a text, or empty.
    static bool isAtLeastOneNullOrEmpty(const QVariantList &values);
};
