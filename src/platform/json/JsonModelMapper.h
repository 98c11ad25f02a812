#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaObject>
#include <optional>

class JsonReader;

// Fills a Q_GADGET model's MEMBER properties from JSON keys of the same name.
// A model describes its mapping with class infos:
//   Q_CLASSINFO("optional", "a,b")   these properties may be absent ("*": all)
//   Q_CLASSINFO("keys", "prop=jsonKey,other=otherKey")   renamed keys
//   Q_CLASSINFO("checked", "a")   optional, but a value that is there and
//                                 cannot be read refuses the object
//   Q_CLASSINFO("content", "a")   texts that are documents (HTML, a report's
//                                 findings): bounded as ServiceText::content
// Every text member is filled as every reader hands a service text on
// (ServiceText::field, or ::content where the model says so).
// Properties of type QList<Model> or Model are typed nested arrays and objects
// of registered models. A missing required property refuses the object. In a
// typed array an entry that is not an object is left out, as every list's rows
// are (ServiceRows); an object its model refuses refuses the whole array, so
// a required array of such rows refuses the answer rather than show it short.
class JsonModelMapper
{
public:
    static bool fill(const QMetaObject &meta, void *gadget, const QJsonObject &json);
    // The same from the bytes of a JSON object, without building a document:
    // the same model, or the same refusal (bytes that are no object refuse).
    static bool fill(const QMetaObject &meta, void *gadget, QByteArrayView json);

    enum class Read { Filled, Refused, Unsure };
    // The same from a reader standing at an object inside a larger value, read
    // to the object's end. Unsure leaves the reader given up: the bytes are
    // the document parser's to decide, and the model is to be thrown away.
    static Read fill(const QMetaObject &meta, void *gadget, JsonReader &reader);

    template <class T>
    static std::optional<T> fromJson(const QJsonValue &json)
    {
        if (!json.isObject())
            return std::nullopt;
        return fromObject<T>(json.toObject());
    }
    // The same from an object: the reader of a list's gadget rows.
    template <class T>
    static std::optional<T> fromObject(const QJsonObject &json)
    {
        T model;
        if (!fill(T::staticMetaObject, &model, json))
            return std::nullopt;
        return model;
    }

    // The properties that have a value, under their JSON keys.
    static QJsonObject toJson(const QMetaObject &meta, const void *gadget);
    template <class T>
    static QJsonObject toJson(const T &model)
    {
        return toJson(T::staticMetaObject, &model);
    }
};
