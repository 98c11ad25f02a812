#include "platform/json/JsonModelMapper.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ModelRegistry.h"

#include <QHash>
#include <QJsonArray>
#include <QMetaContainer>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <vector>

namespace {

enum class Kind { Text, Int, Int64, Double, Bool, Json, JsonObject, JsonArray, TextList, Model, ModelList, Other };

struct Field
{
    QMetaProperty property;
    QString key;
    QByteArray latin1Key;   // keys are identifiers: the quickest form to look up
    Kind kind;
    bool optional;
    int relativeIndex;
    const QMetaObject *model = nullptr;   // of a nested object, or of a list's elements
    QMetaSequence sequence;               // of a list of models
    bool checked = false;                 // optional, but refuses the object when present and unreadable
};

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
    explicit Scratch(QMetaType type) : m_type(type), m_value(type.create()) {}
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
    case QMetaType::QString: return Kind::Text;
    case QMetaType::Int: return Kind::Int;
    case QMetaType::LongLong: return Kind::Int64;
    case QMetaType::Double: return Kind::Double;
    case QMetaType::Bool: return Kind::Bool;
    case QMetaType::QJsonValue: return Kind::Json;
    case QMetaType::QJsonObject: return Kind::JsonObject;
    case QMetaType::QJsonArray: return Kind::JsonArray;
    case QMetaType::QStringList: return Kind::TextList;
    default: break;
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
    const QHash<QString, QString> keys = renames(meta);
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString name = QString::fromLatin1(property.name());
        const QString key = keys.value(name, name);
        Field field{property, key, key.toLatin1(), Kind::Other, allOptional || optional.contains(name),
                    property.relativePropertyIndex()};
        field.kind = kindOf(property, field.model, field.sequence);
        field.checked = checked.contains(name);
        plan.fields.push_back(std::move(field));
    }
    return *plans.insert(&meta, std::move(plan));
}

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

bool convert(const Field &field, const QJsonValue &value, QVariant &out)
{
    switch (field.kind) {
    case Kind::Text:
        if (value.isString())
            out = value.toString();
        else if (value.isDouble())
            out = numberText(value.toDouble());
        else if (value.isBool())
            out = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        else
            return false;
        return true;
    case Kind::Int:
    case Kind::Int64:
    case Kind::Double: {
        double number = 0;
        if (value.isDouble()) {
            number = value.toDouble();
        } else if (value.isString()) {
            bool ok = false;
            number = value.toString().trimmed().toDouble(&ok);
            if (!ok)
                return false;
        } else if (value.isBool()) {
            number = value.toBool() ? 1 : 0;
        } else {
            return false;
        }
        if (field.kind == Kind::Double) {
            out = number;
            return true;
        }
        // "nan" and "inf" texts are no integers; huge numbers are clamped.
        if (!std::isfinite(number))
            return false;
        if (field.kind == Kind::Int)
            out = IntegerValue::fromDouble(number);
        else
            out = IntegerValue::fromDouble64(number);
        return true;
    }
    case Kind::Bool:
        if (value.isBool())
            out = value.toBool();
        else if (value.isDouble())
            out = value.toDouble() != 0;
        else if (value.isString())
            out = value.toString() == QLatin1String("1") || value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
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
            list << (element.isDouble() ? numberText(element.toDouble()) : element.toString());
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
                return false;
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
        if (field.kind == Kind::Text && type == QJsonValue::String) {
            // Read straight from the parsed document, without a QJsonValue on the way.
            QString text = found.value().toString();
            // A MEMBER write skips values equal to the old one, and an empty
            // text equals a null one: step through another value so "" is stored.
            if (text.isEmpty())
                writeText(field, gadget, QStringLiteral(" "));
            writeText(field, gadget, std::move(text));
            continue;
        }
        const QJsonValue value(found.value());
        if (!convert(field, value, converted)) {
            if (!field.optional || field.checked)
                return false;
            continue;   // an optional value of the wrong type is left unset
        }
        // A MEMBER write skips values equal to the old one, and an empty text
        // equals a null one: step through another value so "" is really stored.
        if (field.kind == Kind::Text && converted.toString().isEmpty())
            field.property.writeOnGadget(gadget, QStringLiteral(" "));
        field.property.writeOnGadget(gadget, std::move(converted));
    }
    return true;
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
