#include "platform/json/JsonModelMapper.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/ModelRegistry.h"
#include "platform/json/ServiceText.h"
#include "platform/json/ServiceValue.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaContainer>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

enum class Kind { Text, Int, Int64, Double, Bool, Json, JsonObject, JsonArray, TextList, Model, ModelList, Other };

struct Field
{
    QMetaProperty property;
    QString key;
    QByteArray latin1Key; // keys are identifiers: the quickest form to look up
    Kind kind;
    bool optional;
    int relativeIndex;
    const QMetaObject *model = nullptr;     // of a nested object, or of a list's elements
    QMetaSequence sequence{};               // of a list of models
    ModelRegistry::ListAccess listAccess{}; // of a list of models, where it grows in place
    bool checked = false;                   // optional, but refuses the object when present and unreadable
    bool content = false;                   // a text that is a document, with the document's bound
};

// A text member's value as every reader hands on a service text.
QString cleaned(const Field &field, const QString &text)
{
    return field.content ? ServiceText::content(text) : ServiceText::field(text);
}

struct Plan
{
    std::vector<Field> fields;
};

// A list type whose elements are registered models: its sequence interface.
// Qt registers the view of a list of gadgets when the list's type is first
// registered, which asking for its id does.
bool modelListOf(QMetaType type, QMetaSequence &sequence)
{
    if (!type.isValid() || type.metaObject() || type.id() <= 0)
        return false;
    const QMetaType iterableType = QMetaType::fromType<QSequentialIterable>();
    if (!QMetaType::canView(type, iterableType))
        return false;
    QVariant probe(type);
    QSequentialIterable iterable;
    if (!QMetaType::view(type, probe.data(), iterableType, &iterable))
        return false;
    sequence = iterable.metaContainer();
    return sequence.canAddValueAtEnd() && ModelRegistry::instance().isModel(sequence.valueMetaType().metaObject());
}

// A default value of a meta-type on the heap, for the time of one list.
class Scratch
{
public:
    explicit Scratch(QMetaType type) : m_type(type), m_value(type.create()) { }
    ~Scratch() { m_type.destroy(m_value); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    void *get() const { return m_value; }
    void reset()
    {
        m_type.destruct(m_value);
        m_type.construct(m_value);
    }

private:
    QMetaType m_type;
    void *m_value;
};

Kind kindOf(const QMetaProperty &property, const QMetaObject *&model, QMetaSequence &sequence)
{
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::QString:
        return Kind::Text;
    case QMetaType::Int:
        return Kind::Int;
    case QMetaType::LongLong:
        return Kind::Int64;
    case QMetaType::Double:
        return Kind::Double;
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::QJsonValue:
        return Kind::Json;
    case QMetaType::QJsonObject:
        return Kind::JsonObject;
    case QMetaType::QJsonArray:
        return Kind::JsonArray;
    case QMetaType::QStringList:
        return Kind::TextList;
    default:
        break;
    }
    if (ModelRegistry::instance().isModel(type.metaObject())) {
        model = type.metaObject();
        return Kind::Model;
    }
    if (modelListOf(type, sequence)) {
        model = sequence.valueMetaType().metaObject();
        return Kind::ModelList;
    }
    return Kind::Other;
}

QSet<QString> listInfo(const QMetaObject &meta, const char *name)
{
    QSet<QString> out;
    const int index = meta.indexOfClassInfo(name);
    if (index >= 0) {
        for (const QString &part : QString::fromLatin1(meta.classInfo(index).value()).split(u','))
            if (!part.trimmed().isEmpty())
                out.insert(part.trimmed());
    }
    return out;
}

QHash<QString, QString> renames(const QMetaObject &meta)
{
    QHash<QString, QString> out;
    for (const QString &pair : listInfo(meta, "keys")) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            out.insert(pair.left(eq).trimmed(), pair.mid(eq + 1).trimmed());
    }
    return out;
}

// Built once per model class. The kinds of nested models are resolved when
// first used, after every model has been registered.
const Plan &planFor(const QMetaObject &meta)
{
    static QHash<const QMetaObject *, Plan> plans;
    auto it = plans.find(&meta);
    if (it != plans.end())
        return *it;
    Plan plan;
    const QSet<QString> optional = listInfo(meta, "optional");
    const bool allOptional = optional.contains(QStringLiteral("*"));
    const QSet<QString> checked = listInfo(meta, "checked");
    const QSet<QString> content = listInfo(meta, "content");
    const QHash<QString, QString> keys = renames(meta);
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        const QString key = keys.value(name, name);
        Field field{property,
                    key,
                    key.toLatin1(),
                    Kind::Other,
                    allOptional || optional.contains(name),
                    property.relativePropertyIndex()};
        field.kind = kindOf(property, field.model, field.sequence);
        if (field.kind == Kind::ModelList) {
            field.listAccess = ModelRegistry::instance().listAccess(field.model);
            if (field.listAccess.listType != property.metaType())
                field.listAccess = {};
        }
        field.checked = checked.contains(name);
        field.content = content.contains(name);
        plan.fields.push_back(std::move(field));
    }
    return *plans.insert(&meta, std::move(plan));
}

bool convert(const Field &field, const QJsonValue &value, QVariant &out)
{
    switch (field.kind) {
    case Kind::Text:
        if (value.isString())
            out = cleaned(field, value.toString());
        else if (value.isDouble())
            out = ServiceValue::numberText(value);
        else if (value.isBool())
            out = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        else
            return false;
        return true;
    case Kind::Int:
    case Kind::Int64:
    case Kind::Double: {
        // The number, or the number a text holds: a whole one within 64 bits exactly.
        QJsonValue number = value;
        if (value.isString()) {
            const QString text = value.toString().trimmed();
            bool ok = false;
            const qint64 whole = text.toLongLong(&ok);
            if (ok) {
                number = QJsonValue(whole);
            } else {
                number = QJsonValue(text.toDouble(&ok));
                if (!ok)
                    return false;
            }
        } else if (value.isBool()) {
            number = QJsonValue(value.toBool() ? 1 : 0);
        } else if (!value.isDouble()) {
            return false;
        }
        if (field.kind == Kind::Double) {
            out = number.toDouble();
            return true;
        }
        // "nan" and "inf" texts are no integers; huge numbers are clamped.
        if (!std::isfinite(number.toDouble()))
            return false;
        if (field.kind == Kind::Int)
            out = IntegerValue::of(number);
        else
            out = IntegerValue::of64(number);
        return true;
    }
    case Kind::Bool:
        if (value.isBool())
            out = value.toBool();
        else if (value.isDouble())
            out = value.toDouble() != 0;
        else if (value.isString())
            out = value.toString() == QLatin1String("1")
                  || value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        else
            return false;
        return true;
    case Kind::Json:
        out = QVariant::fromValue(value);
        return true;
    case Kind::JsonObject:
        if (!value.isObject())
            return false;
        out = value.toObject();
        return true;
    case Kind::JsonArray:
        if (!value.isArray())
            return false;
        out = value.toArray();
        return true;
    case Kind::TextList: {
        if (!value.isArray())
            return false;
        QStringList list;
        for (const QJsonValue &element : value.toArray())
            list << ServiceValue::text(element);
        out = list;
        return true;
    }
    case Kind::Model: {
        if (!value.isObject())
            return false;
        QVariant model(field.property.metaType());
        if (!JsonModelMapper::fill(*field.model, model.data(), value.toObject()))
            return false;
        out = std::move(model);
        return true;
    }
    case Kind::ModelList: {
        if (!value.isArray())
            return false;
        QVariant list(field.property.metaType());
        void *container = list.data();
        // One element is filled, appended as a copy and reset each time round.
        Scratch element(field.sequence.valueMetaType());
        bool fresh = true;
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isObject())
                continue;
            if (!fresh)
                element.reset();
            fresh = false;
            if (!JsonModelMapper::fill(*field.model, element.get(), item.toObject()))
                return false;
            field.sequence.addValueAtEnd(container, element.get());
        }
        out = std::move(list);
        return true;
    }
    case Kind::Other:
        out = value.toVariant();
        return out.convert(field.property.metaType());
    }
    return false;
}

// Text is by far the most common field: written straight through the
// property's own write call, without a QVariant on the way.
void writeText(const Field &field, void *gadget, QString text)
{
    int status = -1;
    int flags = 0;
    void *argv[] = {&text, nullptr, &status, &flags};
    field.property.enclosingMetaObject()->d.static_metacall(reinterpret_cast<QObject *>(gadget),
                                                            QMetaObject::WriteProperty, field.relativeIndex, argv);
}

// One value that is there (neither null nor absent) into its member; false
// when the value refuses the object.
bool apply(const Field &field, void *gadget, const QJsonValue &value, QVariant &converted)
{
    if (field.kind == Kind::Text && value.isString()) {
        // Read straight from the parsed value, without a QVariant on the way.
        QString text = cleaned(field, value.toString());
        // A MEMBER write skips values equal to the old one, and an empty
        // text equals a null one: step through another value so "" is stored.
        if (text.isEmpty())
            writeText(field, gadget, QStringLiteral(" "));
        writeText(field, gadget, std::move(text));
        return true;
    }
    if (!convert(field, value, converted))
        return !(!field.optional || field.checked); // an optional value of the wrong type is left unset
    // A MEMBER write skips values equal to the old one, and an empty text
    // equals a null one: step through another value so "" is really stored.
    if (field.kind == Kind::Text && converted.toString().isEmpty())
        field.property.writeOnGadget(gadget, QStringLiteral(" "));
    field.property.writeOnGadget(gadget, std::move(converted));
    return true;
}

// Writes a value of the property's own type through its static call.
void writeValue(const Field &field, void *gadget, void *value)
{
    int status = -1;
    int flags = 0;
    void *argv[] = {value, nullptr, &status, &flags};
    field.property.enclosingMetaObject()->d.static_metacall(reinterpret_cast<QObject *>(gadget),
                                                            QMetaObject::WriteProperty, field.relativeIndex, argv);
}

using Read = JsonModelMapper::Read;

// Lists estimated shorter grow as they go.
constexpr qsizetype kRoomFrom = 32;

Read fillFrom(const Plan &plan, void *gadget, JsonReader &reader);

// A list of models from the reader, standing at an array. Where the list
// grows in place each value is filled where it stays; otherwise one value is
// filled, appended as a copy and reset each time round.
Read readModelList(const Field &field, void *gadget, JsonReader &reader)
{
    if (!reader.enterArray())
        return Read::Unsure;
    QVariant list(field.property.metaType());
    void *container = list.data();
    const auto append = field.listAccess.append;
    const auto reserve = field.listAccess.reserve;
    std::optional<Scratch> element;
    if (!append)
        element.emplace(field.sequence.valueMetaType());
    const Plan &plan = planFor(*field.model);
    bool fresh = true;
    bool refused = false;
    qsizetype count = 0;
    qsizetype reserved = 0;
    while (reader.nextElement()) {
        if (refused) {
            if (!reader.skipValue())
                return Read::Unsure;
            continue;
        }
        if (reader.peek() != JsonReader::Token::Object) {
            if (!reader.skipValue())
                return Read::Unsure;
            continue;
        }
        if (!append && !fresh)
            element->reset();
        fresh = false;
        const qsizetype before = reader.left();
        const Read read = fillFrom(plan, append ? append(container) : element->get(), reader);
        if (read == Read::Unsure)
            return Read::Unsure;
        if (read == Read::Refused)
            refused = true;
        else if (!append)
            field.sequence.addValueAtEnd(container, element->get());
        // Growing a long list value by value moves every value several
        // times: room is made once, for the rest of the bytes read as values
        // the size of the first, and never more than twice the bytes left.
        if (++count == 1 && reserve && !refused) {
            const qsizetype left = reader.left();
            const qsizetype valueSize = std::max<qsizetype>(1, field.sequence.valueMetaType().sizeOf());
            const qsizetype estimate = 1 + std::min(left / (before - left + 1), 2 * left / valueSize);
            if (estimate > kRoomFrom) {
                reserved = estimate;
                reserve(container, reserved);
            }
        }
    }
    if (reader.unsure())
        return Read::Unsure;
    if (refused)
        return Read::Refused;
    if (reserved > 2 * count)
        reserve(container, 0);
    writeValue(field, gadget, list.data());
    return Read::Filled;
}

// The member named by a key: the one after the last found is tried first,
// since answers list their keys in one order.
int fieldOf(const Plan &plan, QByteArrayView key, int &cursor)
{
    const int count = int(plan.fields.size());
    for (int step = 0; step < count; ++step) {
        const int index = (cursor + step) % count;
        if (QByteArrayView(plan.fields[index].latin1Key) == key) {
            cursor = index + 1;
            return index;
        }
    }
    return -1;
}

// The same rules as the fill from a parsed object, straight from the bytes.
// Refusals wait for the object's end: a repeated key (Unsure, for the
// document parser to settle) outweighs them.
Read fillFrom(const Plan &plan, void *gadget, JsonReader &reader)
{
    using Token = JsonReader::Token;
    if (!reader.enterObject())
        return Read::Unsure;
    QVarLengthArray<bool, 64> seen(qsizetype(plan.fields.size()), false);
    bool refused = false;
    int cursor = 0;
    QByteArrayView key;
    QVariant converted;
    while (reader.nextKey(key)) {
        const int index = fieldOf(plan, key, cursor);
        if (index < 0) {
            if (!reader.skipValue())
                return Read::Unsure;
            continue;
        }
        if (seen[index])
            return Read::Unsure;
        seen[index] = true;
        const Field &field = plan.fields[index];
        const Token token = reader.peek();
        if (refused || token == Token::Null) {
            if (!reader.skipValue())
                return Read::Unsure;
            if (token == Token::Null && !field.optional)
                refused = true;
            continue;
        }
        if (field.kind == Kind::Text && token == Token::String) {
            QString text;
            if (!reader.readString(text))
                return Read::Unsure;
            text = cleaned(field, text);
            if (text.isEmpty()) {
                QString step(QStringLiteral(" "));
                writeValue(field, gadget, &step);
            }
            writeValue(field, gadget, &text);
            continue;
        }
        if (field.kind == Kind::Model && token == Token::Object) {
            QVariant model(field.property.metaType());
            const Read read = fillFrom(planFor(*field.model), model.data(), reader);
            if (read == Read::Unsure)
                return Read::Unsure;
            if (read == Read::Filled)
                writeValue(field, gadget, model.data());
            else if (!field.optional || field.checked)
                refused = true;
            continue;
        }
        if (field.kind == Kind::ModelList && token == Token::Array) {
            const Read read = readModelList(field, gadget, reader);
            if (read == Read::Unsure)
                return Read::Unsure;
            if (read == Read::Refused && (!field.optional || field.checked))
                refused = true;
            continue;
        }
        // Everything else as the parsed fill reads it: scalars as they are,
        // other values through the document parser.
        QJsonValue value;
        const bool scalarKind = field.kind == Kind::Text || field.kind == Kind::Int || field.kind == Kind::Int64
                                || field.kind == Kind::Double || field.kind == Kind::Bool;
        if (scalarKind && token == Token::String) {
            QString text;
            if (!reader.readString(text))
                return Read::Unsure;
            value = text;
        } else if (scalarKind && token == Token::Number) {
            QJsonValue number;
            if (!reader.readNumber(number))
                return Read::Unsure;
            value = number;
        } else if (scalarKind && (token == Token::True || token == Token::False)) {
            if (!reader.readLiteral())
                return Read::Unsure;
            value = token == Token::True;
        } else {
            QByteArrayView span;
            if (!reader.skipValue(&span))
                return Read::Unsure;
            value = JsonText::value(span, reader.longIntegers());
        }
        if (!apply(field, gadget, value, converted))
            refused = true;
    }
    if (reader.unsure())
        return Read::Unsure;
    if (refused)
        return Read::Refused;
    for (size_t i = 0; i < plan.fields.size(); ++i)
        if (!seen[qsizetype(i)] && !plan.fields[i].optional)
            return Read::Refused;
    return Read::Filled;
}

} // namespace

bool JsonModelMapper::fill(const QMetaObject &meta, void *gadget, const QJsonObject &json)
{
    const Plan &plan = planFor(meta);
    QVariant converted;
    const auto end = json.constEnd();
    for (const Field &field : plan.fields) {
        const auto found = json.constFind(QLatin1StringView(field.latin1Key));
        const QJsonValue::Type type = found == end ? QJsonValue::Undefined : found.value().type();
        if (type == QJsonValue::Null || type == QJsonValue::Undefined) {
            if (!field.optional)
                return false;
            continue;
        }
        if (!apply(field, gadget, found.value(), converted))
            return false;
    }
    return true;
}

JsonModelMapper::Read JsonModelMapper::fill(const QMetaObject &meta, void *gadget, JsonReader &reader)
{
    const Read read = fillFrom(planFor(meta), gadget, reader);
    if (read == Read::Unsure)
        reader.giveUp();
    return read;
}

bool JsonModelMapper::fill(const QMetaObject &meta, void *gadget, QByteArrayView json)
{
    JsonReader reader(json);
    if (reader.peek() != JsonReader::Token::Object)
        return false;
    const Read read = fillFrom(planFor(meta), gadget, reader);
    if (read == Read::Filled && reader.atEnd())
        return true;
    if (read == Read::Refused && reader.atEnd())
        return false;
    // Bytes the reader is unsure of: the document parser decides, on a fresh model.
    const QMetaType type = meta.metaType();
    type.destruct(gadget);
    type.construct(gadget);
    const QJsonDocument document = JsonText::parse(json.toByteArray());
    return document.isObject() && fill(meta, gadget, document.object());
}

QJsonObject JsonModelMapper::toJson(const QMetaObject &meta, const void *gadget)
{
    QJsonObject out;
    for (const Field &field : planFor(meta).fields) {
        const QVariant value = field.property.readOnGadget(gadget);
        switch (field.kind) {
        case Kind::Text:
            if (!value.toString().isNull())
                out.insert(field.key, value.toString());
            break;
        case Kind::Json:
            if (!value.value<QJsonValue>().isUndefined() && !value.value<QJsonValue>().isNull())
                out.insert(field.key, value.value<QJsonValue>());
            break;
        case Kind::Model:
            if (const QMetaObject *nested = field.property.metaType().metaObject())
                out.insert(field.key, toJson(*nested, value.constData()));
            break;
        case Kind::ModelList: {
            QJsonArray array;
            const QSequentialIterable list = value.value<QSequentialIterable>();
            for (const QVariant &element : list)
                if (const QMetaObject *nested = element.metaType().metaObject())
                    array.append(toJson(*nested, element.constData()));
            out.insert(field.key, array);
            break;
        }
        default:
            out.insert(field.key, QJsonValue::fromVariant(value));
            break;
        }
    }
    return out;
}
