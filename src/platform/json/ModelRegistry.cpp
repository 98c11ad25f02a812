#include "platform/json/ModelRegistry.h"

ModelRegistry &ModelRegistry::instance()
{
    static ModelRegistry registry;
    return registry;
}

QVariant ModelRegistry::create(const QString &className, const QJsonValue &data) const
{
    const auto it = m_byName.constFind(className);
    if (it == m_byName.constEnd() || !data.isObject())
        return {};
    QVariant out;
    if (!(*it)(data.toObject(), out))
        return {};
    return out;
}

const ModelRegistry::ObjectBuilder *ModelRegistry::objectBuilder(int metaTypeId) const
{
    const auto it = m_objects.constFind(metaTypeId);
    return it == m_objects.constEnd() ? nullptr : &*it;
}

const ModelRegistry::ListBuilder *ModelRegistry::listBuilder(int metaTypeId) const
{
    const auto it = m_lists.constFind(metaTypeId);
    return it == m_lists.constEnd() ? nullptr : &*it;
}
