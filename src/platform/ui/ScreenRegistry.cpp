/*
 * Keeps one process-wide table of screen factories by class name, each with the property names its
 * screen may take. Registering from a meta-object collects the class's writable properties.
 * Creating with properties first asks accepts to check the name and every key, then builds the
 * screen and sets each value as a property. A rejected request gives nullptr with the reason, and
 * the reason is logged only when the class itself is registered.
 */
#include "platform/ui/ScreenRegistry.h"

#include "platform/ui/ViewController.h"

#include <QLoggingCategory>
#include <QMetaProperty>

namespace {
Q_LOGGING_CATEGORY(lcScreens, "pc.ui.screens")
}

ScreenRegistry &ScreenRegistry::shared()
{
    // A function-local static, built on the first call and the same object on every later call.
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::registerScreen(const QMetaObject &metaObject, Factory factory)
{
    // Only writable properties are listed, so accepts rejects a read-only property before it
    // reaches setProperty.
    QStringList properties;
    for (int i = 0; i < metaObject.propertyCount(); ++i)
        if (metaObject.property(i).isWritable())
            properties << QString::fromLatin1(metaObject.property(i).name());
    registerScreen(QString::fromLatin1(metaObject.className()), std::move(factory), properties);
}

void ScreenRegistry::registerScreen(const QString &className, Factory factory, const QStringList &properties)
{
    // An empty name or an empty factory registers nothing; insert replaces any earlier entry of
    // the same name.
    if (className.isEmpty() || !factory)
        return;
    m_entries.insert(className, Entry{std::move(factory), properties});
}

ViewController *ScreenRegistry::create(const QString &className) const
{
    const auto it = m_entries.constFind(className);
    return it == m_entries.constEnd() ? nullptr : it->factory();
}

bool ScreenRegistry::accepts(const QString &className, const QVariantMap &properties, QString *error) const
{
    const auto it = m_entries.constFind(className);
    if (it == m_entries.constEnd()) {
        if (error)
            *error = QStringLiteral("no screen class %1").arg(className);
        return false;
    }
    for (auto p = properties.cbegin(); p != properties.cend(); ++p) {
        if (!it->properties.contains(p.key())) {
            if (error)
                *error = QStringLiteral("%1 has no property %2").arg(className, p.key());
            return false;
        }
    }
    return true;
}

ViewController *ScreenRegistry::create(const QString &className, const QVariantMap &properties, QString *error) const
{
    QString why;
    if (!accepts(className, properties, &why)) {
        // A name nobody registered is not logged, only a known class given a property it lacks;
        // the caller still gets the reason.
        if (m_entries.contains(className))
            qCWarning(lcScreens).noquote() << why;
        if (error)
            *error = why;
        return nullptr;
    }
    ViewController *vc = create(className);
    if (!vc) {
        if (error)
            *error = QStringLiteral("%1 was not created").arg(className);
        return nullptr;
    }
    // Keys are converted to Latin-1 to match the Latin-1 property names collected at registration.
    for (auto p = properties.cbegin(); p != properties.cend(); ++p)
        vc->setProperty(p.key().toLatin1().constData(), p.value());
    return vc;
}
