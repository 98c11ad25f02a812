/*
 * Keeps one registry of Q_GADGET models by name and builds their values from JSON. Each create
 * path makes a default value through the model's meta-type and lets JsonModelMapper fill it,
 * giving an invalid QVariant when the name is unknown or the mapper refuses the data.
 */
#include "platform/json/ModelRegistry.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/JsonReader.h"

#include <QJsonObject>

ModelRegistry &ModelRegistry::instance()
{
    static ModelRegistry registry;
    return registry;
}

void ModelRegistry::add(const QMetaObject &model, const QString &className)
{
    Q_ASSERT_X(model.metaType().isValid(), "ModelRegistry::add", "a model is a Q_GADGET class");
    // An empty className registers under the meta-object's own class name, and a name already in
    // use is overwritten.
    m_byName.insert(className.isEmpty() ? QString::fromLatin1(model.className()) : className, &model);
    m_models.insert(&model);
}

QVariant ModelRegistry::create(const QString &className, const QJsonValue &data) const
{
    const QMetaObject *model = m_byName.value(className);
    if (!model || !data.isObject())
        return {};
    QVariant out(model->metaType());
    if (!out.isValid() || !JsonModelMapper::fill(*model, out.data(), data.toObject()))
        return {};
    return out;
}

QVariant ModelRegistry::createFromBytes(const QString &className, QByteArrayView data) const
{
    const QMetaObject *model = m_byName.value(className);
    if (!model)
        return {};
    QVariant out(model->metaType());
    if (!out.isValid() || !JsonModelMapper::fill(*model, out.data(), data))
        return {};
    return out;
}

bool ModelRegistry::createFrom(const QString &className, JsonReader &reader, QVariant &out) const
{
    out = QVariant();
    const QMetaObject *model = m_byName.value(className);
    // An unknown name or a non-object is still skipped, so the reader moves past the value while
    // out stays invalid.
    if (!model || reader.peek() != JsonReader::Token::Object)
        return reader.skipValue();
    QVariant read(model->metaType());
    if (!read.isValid())
        return reader.skipValue();
    const JsonModelMapper::Read outcome = JsonModelMapper::fill(*model, read.data(), reader);
    if (outcome == JsonModelMapper::Read::Filled)
        out = std::move(read);
    // A refused object leaves out invalid yet returns true; only Unsure means the reader gave up
    // on the bytes.
    return outcome != JsonModelMapper::Read::Unsure;
}

QStringList ModelRegistry::names() const
{
    QStringList out = m_byName.keys();
    out.sort();
    return out;
}
