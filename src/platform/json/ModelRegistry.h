#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QJsonValue>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// Creates model classes by name, and knows the models that typed nested
// arrays and nested objects hold. A name that is not registered yields no data.
// Registration takes the model's meta-object only: the values are built at run
// time through its meta-type, so a model costs no template code of its own.
class ModelRegistry
{
public:
    static ModelRegistry &instance();

    // A Q_GADGET model, under its class name unless another name is given.
    void add(const QMetaObject &model, const QString &className = QString());
    template <class T>
    void add(const QString &className)
    {
        add(T::staticMetaObject, className);
    }

    // Invalid QVariant when the name is unknown or the mapper refuses the data.
    QVariant create(const QString &className, const QJsonValue &data) const;
    // The same from the bytes of the data's JSON value, as received.
    QVariant createFromBytes(const QString &className, QByteArrayView data) const;
    bool contains(const QString &className) const { return m_byName.contains(className); }
    // Every registered class name, sorted.
    QStringList names() const;
    void remove(const QString &className) { m_byName.remove(className); }

    // Whether values of this meta-object may be built from JSON objects.
    bool isModel(const QMetaObject *model) const { return model && m_models.contains(model); }

private:
    QHash<QString, const QMetaObject *> m_byName;
    QSet<const QMetaObject *> m_models;
};
