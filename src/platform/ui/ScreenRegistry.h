#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class ViewController;

// Creates screens by class name, for screens that are named in tables.
class ScreenRegistry
{
public:
    using Factory = std::function<ViewController *()>;

    static ScreenRegistry &shared();

    // A later registration under the same name replaces the earlier one.
    void registerScreen(const QString &className, Factory factory);
    template<typename T>
    void registerClass(const QString &className)
    {
        registerScreen(className, [] { return new T; });
    }

    bool contains(const QString &className) const { return m_factories.contains(className); }
    QStringList classNames() const { return m_factories.keys(); }
    // A new screen, or nullptr for a name nobody registered.
    ViewController *create(const QString &className) const;

private:
    QHash<QString, Factory> m_factories;
};
