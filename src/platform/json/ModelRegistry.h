#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

// Creates model classes by name, and knows the models that typed nested
// arrays and nested objects hold. A name that is not registered yields no data.
class ModelRegistry
{
public:
    // Builds a value of the model from a JSON object; false refuses it.
    using ObjectBuilder = std::function<bool(const QJsonObject &, QVariant &)>;
    using ListBuilder = std::function<bool(const QJsonArray &, QVariant &)>;

    static ModelRegistry &instance();

    template <class T>
    void add(const QString &className);

    // Invalid QVariant when the name is unknown or the mapper refuses the data.
    QVariant create(const QString &className, const QJsonValue &data) const;
    bool contains(const QString &className) const { return m_byName.contains(className); }
    void remove(const QString &className) { m_byName.remove(className); }

    const ObjectBuilder *objectBuilder(int metaTypeId) const;
    const ListBuilder *listBuilder(int metaTypeId) const;

private:
    QHash<QString, ObjectBuilder> m_byName;
    QHash<int, ObjectBuilder> m_objects;
    QHash<int, ListBuilder> m_lists;
};

#include "platform/json/JsonModelMapper.h"

template <class T>
void ModelRegistry::add(const QString &className)
{
    ObjectBuilder object = [](const QJsonObject &json, QVariant &out) {
        T model;
        if (!JsonModelMapper::fill(T::staticMetaObject, &model, json))
            return false;
        out = QVariant::fromValue(std::move(model));
        return true;
    };
    ListBuilder list = [](const QJsonArray &array, QVariant &out) {
        QList<T> models;
        models.reserve(array.size());
        for (const QJsonValue &element : array) {
            if (!element.isObject())
                return false;
            T model;
            if (!JsonModelMapper::fill(T::staticMetaObject, &model, element.toObject()))
                return false;
            models.append(std::move(model));
        }
        out = QVariant::fromValue(std::move(models));
        return true;
    };
    m_byName.insert(className, object);
    m_objects.insert(QMetaType::fromType<T>().id(), object);
    m_lists.insert(QMetaType::fromType<QList<T>>().id(), list);
}
