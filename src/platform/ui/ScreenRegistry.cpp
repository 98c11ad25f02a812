#include "platform/ui/ScreenRegistry.h"

ScreenRegistry &ScreenRegistry::shared()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::registerScreen(const QString &className, Factory factory)
{
    if (className.isEmpty() || !factory)
        return;
    m_factories.insert(className, std::move(factory));
}

ViewController *ScreenRegistry::create(const QString &className) const
{
    const auto it = m_factories.constFind(className);
    return it == m_factories.constEnd() ? nullptr : (*it)();
}
