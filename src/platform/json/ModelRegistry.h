#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class JsonReader;

// Creates model classes by name, and knows the models that typed nested
// arrays and nested objects hold. A name that is not registered yields no data.
// Values are built at run time through the model's meta-type; a model
// registered by its type also brings one small function that grows a list of
// its values in place, so a long list is decoded without copying each value.
class ModelRegistry
{
public:
    static ModelRegistry &instance();

    // A Q_GADGET model, under its class name unless another name is given.
    void add(const QMetaObject &model, const QString &className = QString());

    // How a list of a model's values grows in place: a new default value at
    // the end, and its address. Known for models registered by their type.
    struct ListAccess
    {
        QMetaType listType;
        void *(*append)(void *list) = nullptr;
        // Room for count values; zero gives back the room left unused.
        void (*reserve)(void *list, qsizetype count) = nullptr;
    };
    template <class T>
    void add(const QString &className = QString())
    {
        add(T::staticMetaObject, className);
        m_lists.insert(&T::staticMetaObject,
                       ListAccess{QMetaType::fromType<QList<T>>(),
                                  [](void *list) -> void * { return &static_cast<QList<T> *>(list)->emplaceBack(); },
                                  [](void *list, qsizetype count) {
                                      auto *values = static_cast<QList<T> *>(list);
                                      if (count > 0)
                                          values->reserve(count);
                                      else
                                          values->squeeze();
                                  }});
    }
    // A list's access of the model's values; an invalid listType when unknown.
    ListAccess listAccess(const QMetaObject *model) const { return m_lists.value(model); }

    // Invalid QVariant when the name is unknown or the mapper refuses the data.
    QVariant create(const QString &className, const QJsonValue &data) const;
    // The same from the bytes of the data's JSON value, as received.
    QVariant createFromBytes(const QString &className, QByteArrayView data) const;
    // The same read from a reader standing at the data's value inside a whole
    // answer, which it reads past. False when the reader gave up on the bytes.
    bool createFrom(const QString &className, JsonReader &reader, QVariant &out) const;
    bool contains(const QString &className) const { return m_byName.contains(className); }
    // Every registered class name, sorted.
    QStringList names() const;
    void remove(const QString &className) { m_byName.remove(className); }

    // Whether values of this meta-object may be built from JSON objects.
    bool isModel(const QMetaObject *model) const { return model && m_models.contains(model); }

private:
    QHash<QString, const QMetaObject *> m_byName;
    QSet<const QMetaObject *> m_models;
    QHash<const QMetaObject *, ListAccess> m_lists;
};
