#pragma once

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ModelRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaObject>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

// Helpers of the decoding tests of the answer models.
namespace ModelDecoding {

// A fixture that is not a JSON object fails the test.
inline QJsonObject object(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// What the registry makes of the data: the model, or an invalid QVariant.
inline QVariant decode(const char *className, const QJsonObject &data)
{
    return ModelRegistry::instance().create(QString::fromLatin1(className), data);
}

template <class T>
T as(const QVariant &model)
{
    EXPECT_EQ(model.metaType(), QMetaType::fromType<T>());
    return model.value<T>();
}

// The scalar properties of a decoded model that hold a value, under their JSON keys.
inline QJsonObject setFields(const QVariant &model)
{
    const QMetaObject *meta = model.metaType().metaObject();
    return meta ? JsonModelMapper::toJson(*meta, model.constData()) : QJsonObject();
}

// Every key once, each with a text of its own.
inline QJsonObject distinctTexts(const QStringList &keys)
{
    QJsonObject out;
    for (const QString &key : keys)
        out.insert(key, QStringLiteral("v-") + key);
    return out;
}

inline int propertyCount(const QVariant &model)
{
    const QMetaObject *meta = model.metaType().metaObject();
    return meta ? meta->propertyCount() : -1;
}

} // namespace ModelDecoding
