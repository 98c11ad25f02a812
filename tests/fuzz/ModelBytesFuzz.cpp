// Decodes every input both ways, from the bytes and from the parsed document,
// and requires the same model or the same refusal. The first byte picks the
// way in: below 0x80 a model class (the rest is its JSON object), from 0x80
// a function code (the rest is a whole answer, through the answer decoder).
#include "FuzzTarget.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/ModelRegistry.h"
#include "service/AnswerDecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdlib>

namespace {

// A model as comparable bytes: every member that holds a value, nested ones too.
QByteArray written(const QVariant &model)
{
    if (!model.isValid())
        return QByteArrayLiteral("<refused>");
    if (model.metaType() == QMetaType::fromType<QJsonValue>()) {
        const QJsonValue value = model.value<QJsonValue>();
        return "json:" + QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)
               + (value.isUndefined() ? "undefined" : "");
    }
    const QMetaObject *meta = model.metaType().metaObject();
    if (!meta)
        std::abort();
    return QJsonDocument(JsonModelMapper::toJson(*meta, model.constData())).toJson(QJsonDocument::Compact);
}

void sameModel(const QString &name, const QByteArray &bytes)
{
    const QJsonDocument document = JsonText::parse(bytes);
    const QVariant parsed =
        document.isObject() ? ModelRegistry::instance().create(name, document.object()) : QVariant();
    const QVariant read = ModelRegistry::instance().createFromBytes(name, bytes);
    if (written(parsed) != written(read))
        std::abort();
}

struct Ending
{
    int outcome = -1;
    QByteArray model;
    QByteArray failure;
    QString message;
    int completes = 0;

    bool operator==(const Ending &other) const
    {
        return outcome == other.outcome && model == other.model && failure == other.failure && message == other.message
               && completes == other.completes;
    }
};

Ending decoded(const QString &funcode, const HttpResult &result)
{
    Ending ending;
    ending.outcome = int(AnswerDecoder::decode(
        funcode, result,
        [&ending](const QVariant &model, const QString &message) {
            ending.model = written(model);
            ending.message = message;
        },
        [&ending](const QJsonValue &code, const QString &message) {
            ending.failure = QJsonDocument(QJsonArray{code}).toJson(QJsonDocument::Compact);
            ending.message = message;
        },
        [&ending] { ++ending.completes; }));
    return ending;
}

void sameAnswer(const QString &funcode, const QByteArray &bytes)
{
    // What the client hands over: strict bytes as they are, the rest parsed.
    if (!JsonReader::isStrict(bytes))
        return;
    HttpResult asBytes;
    asBytes.setBody(bytes);
    HttpResult asDocument;
    asDocument.setJson(asBytes.json());
    if (!(decoded(funcode, asBytes) == decoded(funcode, asDocument)))
        std::abort();
}

} // namespace

PC_FUZZ_TARGET(fuzzModelBytes)
{
    fuzzSetUpOnce();
    static const QStringList classes = ModelRegistry::instance().names();
    if (size == 0 || classes.isEmpty())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] < 0x80)
        sameModel(classes.at(data[0] % classes.size()), bytes);
    else
        sameAnswer(fuzzFunctionCode(data[0] - 0x80u), bytes);
    return 0;
}
