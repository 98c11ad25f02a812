#include "service/AnswerDecoder.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/ModelRegistry.h"
#include "platform/json/ServiceWords.h"
#include "service/VantorAPIClient.h"

#include <QJsonObject>

namespace {

// `code` by the one integer rule: a code too large or written oddly is still
// non-zero, so it never reads as success.
int answerCode(const QJsonValue &code)
{
    return IntegerValue::of(code);
}

QString messageText(const QJsonValue &message, bool *present)
{
    *present = !message.isNull() && !message.isUndefined();
    if (!*present)
        return QString();
    // A flag reads as its word; numbers as the one number rule gives them.
    if (message.isBool())
        return message.toVariant().toString();
    // Cleaned here, once, for every screen that shows them.
    return ServiceWords::of(message);
}

// The members of an answer the decoder reads. Where the answer came as
// bytes, `data` is read in the same pass: into its model where the function
// has one, otherwise kept as its bytes until it is handed over.
struct AnswerParts
{
    QJsonValue code;
    QJsonValue message;
    QJsonValue data;
    QByteArrayView dataBytes;
    QVariant model;
    bool fromBytes = false;
    bool longIntegers = false; // whether the bytes hold a whole number past 64 bits
    // `data` is no model's (isNoModel): handed over as it came, which no
    // model's reader takes.
    bool dataNotModel = false;
};

// A text, a number or a flag: no model is made from one.
bool isScalar(JsonReader::Token token)
{
    return token == JsonReader::Token::String || token == JsonReader::Token::Number || token == JsonReader::Token::True
           || token == JsonReader::Token::False;
}

// What no model is made from: a text, a number or a flag; a list where the
// model is made from an object; an object without a member, which says
// nothing of what was asked (not "none": a model of nothing would show as
// none). Handed over as it came, which no model's reader takes.
bool isNoModel(JsonReader reader)
{
    const JsonReader::Token token = reader.peek();
    if (isScalar(token) || token == JsonReader::Token::Array)
        return true;
    QByteArrayView key;
    return token == JsonReader::Token::Object && reader.enterObject() && !reader.nextKey(key) && !reader.unsure();
}

bool isNoModel(const QJsonValue &data)
{
    return data.isString() || data.isDouble() || data.isBool() || data.isArray()
           || (data.isObject() && data.toObject().isEmpty());
}

// An answer object in strict JSON, each of its three members at most once;
// false leaves the answer to the document parser, which reads a member sent
// twice as the document does. modelClass names the model `data` is read into;
// empty keeps its bytes.
bool readAnswer(QByteArrayView bytes, const QString &modelClass, AnswerParts &parts)
{
    JsonReader reader(bytes);
    if (reader.peek() != JsonReader::Token::Object || !reader.enterObject())
        return false;
    QByteArrayView code, message, data;
    bool dataSeen = false;
    QByteArrayView key;
    while (reader.nextKey(key)) {
        if (key == "data") {
            // A second `data` of whatever kind, the first read into a model or kept as bytes.
            if (dataSeen)
                return false;
            dataSeen = true;
        }
        if (key == "data" && !modelClass.isEmpty() && !isNoModel(reader)) {
            if (!ModelRegistry::instance().createFrom(modelClass, reader, parts.model))
                return false;
            continue;
        }
        if (key == "data" && !modelClass.isEmpty())
            parts.dataNotModel = true;
        QByteArrayView *slot = key == "code" ? &code : key == "messageOut" ? &message : key == "data" ? &data : nullptr;
        QByteArrayView span;
        if (!reader.skipValue(&span) || (slot && !slot->isNull()))
            return false;
        if (slot)
            *slot = span;
    }
    if (!reader.atEnd())
        return false;
    parts.longIntegers = reader.longIntegers();
    parts.code = JsonText::value(code, parts.longIntegers);
    parts.message = JsonText::value(message, parts.longIntegers);
    parts.dataBytes = data;
    parts.fromBytes = true;
    return true;
}

} // namespace

const QString &AnswerDecoder::transportFailureMessage()
{
    static const QString message = QStringLiteral("虽然是网络底层错误，但可以交给UI层处理的问题，如引导用户打开网络");
    return message;
}

bool AnswerDecoder::isSuccess(const HttpResult &result)
{
    if (!result.ok())
        return false;
    const int code = answerCode(result.json().toObject().value(QStringLiteral("code")));
    return code == 0 || code == 2;
}

ServiceOutcome AnswerDecoder::decode(const QString &funcode, const HttpResult &result, const ServiceSuccess &success,
                                     const ServiceFailure &failure, const ServiceComplete &complete,
                                     ServiceData reading)
{
    using Outcome = ServiceOutcome;
    if (!result.ok()) {
        if (complete)
            complete();
        if (result.errorCode == 9999) {
            if (failure)
                failure(QJsonValue(QStringLiteral("9999")), transportFailureMessage());
            return Outcome::Failure;
        }
        return result.failure == HttpResult::Failure::Cancelled ? Outcome::Cancelled : Outcome::Transport;
    }

    // Anything but an object carries no code: it reads as a success without data.
    // The model table names the codes whose data becomes a model; every other
    // code's data, and any data a caller reads itself, is handed over as JSON.
    const QString modelClass =
        reading == ServiceData::Json ? QString() : VantorAPIClient::sharedClient().modelDic().value(funcode);
    AnswerParts parts;
    if (result.body().isEmpty() || !readAnswer(result.body(), modelClass, parts)) {
        parts = AnswerParts();
        const QJsonObject answer = result.json().toObject();
        parts.code = answer.value(QStringLiteral("code"));
        parts.message = answer.value(QStringLiteral("messageOut"));
        parts.data = answer.value(QStringLiteral("data"));
    }
    const QJsonValue codeValue = parts.code;
    const int code = answerCode(codeValue);
    bool hasMessage = false;
    const QString message = messageText(parts.message, &hasMessage);

    if (code == 0 || code == 2) {
        if (complete)
            complete();
        QVariant data;
        const bool noModel = parts.dataNotModel || (!parts.fromBytes && isNoModel(parts.data));
        if (modelClass.isEmpty() || noModel)
            data = QVariant::fromValue(parts.fromBytes ? JsonText::value(parts.dataBytes, parts.longIntegers)
                                                       : parts.data);
        else if (parts.fromBytes)
            data = std::move(parts.model);
        else
            data = ModelRegistry::instance().create(modelClass, parts.data);
        if (success)
            success(data, message);
        return Outcome::Success;
    }

    if (complete)
        complete();
    if (code == 1 && !hasMessage)
        return Outcome::Quiet;
    if (failure)
        failure(codeValue, message);
    return Outcome::Failure;
}
