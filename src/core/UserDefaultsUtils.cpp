/*
 * Wraps the shared UserSettings store with typed readers and writers keyed by text. Every call
 * goes straight to UserSettings::standard(), so nothing is cached here and a write is seen by the
 * next read. The readers convert loosely between stored kinds instead of failing, and the file
 * helper deletes only a plain name inside the Documents directory.
 */
#include "core/UserDefaultsUtils.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/UserSettings.h"
#include "platform/json/ServiceValue.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

void UserDefaultsUtils::saveValue(const QJsonValue &value, const QString &key)
{
    UserSettings::standard().setValue(key, value);
}

QJsonValue UserDefaultsUtils::valueWithKey(const QString &key)
{
    return UserSettings::standard().value(key);
}

QString UserDefaultsUtils::stringWithKey(const QString &key)
{
    const QJsonValue value = valueWithKey(key);
    // A stored true reads as "1" and false as "0"; every other kind is turned into text by
    // ServiceValue::text.
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return ServiceValue::text(value);
}

QStringList UserDefaultsUtils::textsWithKey(const QString &key)
{
    QStringList texts;
    // A value that is not an array gives an empty array here, so an absent key yields an empty
    // list.
    for (const QJsonValue &entry : valueWithKey(key).toArray())
        if (entry.isString())
            texts.append(entry.toString());
    return texts;
}

bool UserDefaultsUtils::boolValueWithKey(const QString &key)
{
    const QJsonValue value = valueWithKey(key);
    if (value.isBool())
        return value.toBool();
    // Any nonzero number is true, so 0.5 and -1 both read as true.
    if (value.isDouble())
        return value.toDouble() != 0;
    // "1" must match exactly, while "yes" and "true" match in any case; "0", "no" or "2" read as
    // false.
    if (value.isString())
        return value.toString() == QLatin1String("1")
               || value.toString().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0
               || value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

void UserDefaultsUtils::saveBoolValue(bool value, const QString &key)
{
    saveValue(value, key);
}

void UserDefaultsUtils::removeValueWithKey(const QString &key)
{
    UserSettings::standard().remove(key);
}

void UserDefaultsUtils::removeValueWithArray(const QStringList &keys)
{
    UserSettings::standard().removeKeys(keys);
}

void UserDefaultsUtils::saveWithDic(const QJsonObject &values)
{
    UserSettings::standard().setValues(values);
}

void UserDefaultsUtils::print()
{
    (void)UserSettings::standard().all();
}

void UserDefaultsUtils::deleteFileWithFilename(const QString &fileName)
{
    // Only a plain name inside Documents: no separators, no parent steps.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\') || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return;
    const QString path = AppDirectories::documents() + u'/' + fileName;
    // exists() follows a link, so a dangling symbolic link reads as absent; isSymLink still lets
    // it be removed.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        QFile::remove(path);
}

bool UserDefaultsUtils::isAtLeastOneNullOrEmpty(const QVariantList &values)
{
    // An empty list counts as missing.
    if (values.isEmpty())
        return true;
    for (const QVariant &value : values) {
        // Only a QString holding text passes: a number 5 or a QByteArray returns true as well.
        if (!value.isValid() || value.isNull() || value.metaType().id() != QMetaType::QString
            || value.toString().isEmpty())
            return true;
    }
    return false;
}
