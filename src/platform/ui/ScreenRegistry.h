#pragma once

#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class ViewController;

// Creates screens by class name, for screens that are named in tables.
// A screen class registers under the name its meta-object gives; opening it
// with properties sets only properties the class declares, so a misspelt
// name is an error instead of a silent dynamic property.
class ScreenRegistry
{
public:
    using Factory = std::function<ViewController *()>;

    static ScreenRegistry &shared();

    template <typename T>
    void registerClass()
    {
        registerScreen(T::staticMetaObject, [] { return new T; });
    }
    void registerScreen(const QMetaObject &metaObject, Factory factory);
    // A stand-in under a name of its own that accepts the given properties.
    // A later registration under the same name replaces the earlier one.
    void registerScreen(const QString &className, Factory factory, const QStringList &properties = {});

    bool contains(const QString &className) const { return m_entries.contains(className); }
    QStringList classNames() const { return m_entries.keys(); }
    // A new screen, or nullptr for a name nobody registered.
    ViewController *create(const QString &className) const;
    // A new screen with the properties set; nullptr, with the reason in
    // error, for a name nobody registered or a property the class lacks.
    ViewController *create(const QString &className, const QVariantMap &properties, QString *error = nullptr) const;
    // Whether the class is registered and declares every one of the properties.
    bool accepts(const QString &className, const QVariantMap &properties, QString *error = nullptr) const;

private:
    struct Entry
    {
        Factory factory;
        QStringList properties;
    };
    QHash<QString, Entry> m_entries;
};
