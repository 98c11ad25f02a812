#include "service/BaseHandler.h"

#include "common/core/Security.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/json/IntegerValue.h"
#include "platform/json/JsonReader.h"
#include "platform/json/ModelRegistry.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

const QString kTokenFuncode = QStringLiteral("100102");
const QString kFuzzyMatching = QStringLiteral("300103");

// Fuzzy-matching searches in flight, oldest first.
QList<std::weak_ptr<ServiceRequest>> &fuzzySearches()
{
    static QList<std::weak_ptr<ServiceRequest>> searches;
    return searches;
}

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
    if (message.isString())
        return message.toString();
    return message.toVariant().toString();
}

// The value of strict JSON bytes as the document parser reads it.
QJsonValue parsedValue(QByteArrayView span)
{
    if (span.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QByteArray wrapped;
    wrapped.reserve(span.size() + 2);
    wrapped.append('[').append(span).append(']');
    return QJsonDocument::fromJson(wrapped).array().at(0);
}

// The members of an answer the decoder reads. Where the answer came as
// bytes, `data` is read in the same pass: into its model where the function
// has one, otherwise kept as its bytes.
struct AnswerParts
{
    QJsonValue code;
    QJsonValue message;
    QJsonValue data;
    QByteArrayView dataBytes;
    QVariant model;
    bool fromBytes = false;
};

// An answer object in strict JSON, each of its three members at most once;
// false leaves the answer to the document parser. modelClass names the model
// `data` is read into; empty keeps its bytes.
bool readAnswer(QByteArrayView bytes, const QString &modelClass, AnswerParts &parts)
{
    JsonReader reader(bytes);
    if (reader.peek() != JsonReader::Token::Object || !reader.enterObject())
        return false;
    QByteArrayView code, message, data;
    bool dataSeen = false;
    QByteArrayView key;
    while (reader.nextKey(key)) {
        if (key == "data" && !modelClass.isEmpty()) {
            if (dataSeen || !ModelRegistry::instance().createFrom(modelClass, reader, parts.model))
                return false;
            dataSeen = true;
            continue;
        }
        QByteArrayView *slot = key == "code" ? &code : key == "messageOut" ? &message : key == "data" ? &data : nullptr;
        QByteArrayView span;
        if (!reader.skipValue(&span) || (slot && !slot->isNull()))
            return false;
        if (slot)
            *slot = span;
    }
    if (!reader.atEnd())
        return false;
    parts.code = parsedValue(code);
    parts.message = parsedValue(message);
    parts.dataBytes = data;
    parts.fromBytes = true;
    return true;
}

} // namespace

const QString &BaseHandler::transportFailureMessage()
{
    static const QString message = QStringLiteral("虽然是网络底层错误，但可以交给UI层处理的问题，如引导用户打开网络");
    return message;
}

QString BaseHandler::_getEncrpytedString(const QString &plain, const QString &key)
{
    return QString::fromLatin1(Security::desWithKey(plain, key).toBase64());
}

QString BaseHandler::signature(const QString &token, const QString &msText)
{
    const QString digest = Security::md5to16Hash(token + msText).toUpper();
    return _getEncrpytedString(digest + msText, AppConfig::instance().string(QStringLiteral("signingKey")));
}

QJsonObject BaseHandler::envelope(const QString &funcode, const QJsonObject &parameters)
{
    QJsonObject body = parameters;
    body.insert(QStringLiteral("funcode"), funcode);
    if (funcode != kTokenFuncode) {
        const quint64 ms = quint64(Clock::nowSeconds() * 1000.0);
        const QString msText = QString::number(ms);
        const QString token = TokenRecord::stored().value(QStringLiteral("token")).toVariant().toString();
        body.insert(QStringLiteral("sign"), signature(token, msText));
        body.insert(QStringLiteral("captcha"), token);
    }
    return body;
}

HttpClient::RequestId BaseHandler::send(const QString &funcode, const QJsonObject &parameters,
                                        std::function<void(const HttpResult &)> handler)
{
    const QJsonObject body = envelope(funcode, parameters);
    const QUrl url(VantorAPIClient::getBaseUrlStr() + funcode);
    return VantorAPIClient::sharedClient().httpClient()->postJson(
        url, body, VantorAPIClient::acceptableContentTypes(), std::move(handler));
}

void BaseHandler::VantorServiceWithFuncode(const QString &funcode, const QJsonObject &parameters,
                                           ServiceSuccess success, ServiceFailure failure,
                                           ServiceComplete complete)
{
    start(funcode, parameters, {std::move(success), std::move(failure), std::move(complete), {}});
}

ServiceRequestPtr BaseHandler::start(const QString &funcode, const QJsonObject &parameters,
                                     ServiceRequest::Callbacks callbacks)
{
    ServiceRequestPtr request = ServiceRequest::create(funcode, std::move(callbacks));
    dispatch(request, parameters);
    return request;
}

void BaseHandler::dispatch(const ServiceRequestPtr &request, const QJsonObject &parameters)
{
    if (request->isFinished())
        return;
    const QString funcode = request->funcode();
    if (funcode == kFuzzyMatching) {
        auto &searches = fuzzySearches();
        const auto earlier = std::exchange(searches, {});
        for (const auto &weak : earlier)
            if (const ServiceRequestPtr search = weak.lock(); search && search != request)
                search->cancel();
        searches.append(request);
    }
    HttpClient *client = VantorAPIClient::sharedClient().httpClient();
    const HttpClient::RequestId id = send(funcode, parameters, [request, funcode](const HttpResult &result) {
        request->finish(funcode, result);
    });
    request->carriedBy(client, id);
}

bool BaseHandler::isSuccess(const HttpResult &result)
{
    if (!result.ok())
        return false;
    const int code = answerCode(result.json().toObject().value(QStringLiteral("code")));
    return code == 0 || code == 2;
}

ServiceRequest::Outcome BaseHandler::decode(const QString &funcode, const HttpResult &result,
                                            const ServiceSuccess &success, const ServiceFailure &failure,
                                            const ServiceComplete &complete)
{
    using Outcome = ServiceRequest::Outcome;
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
    const auto &table = VantorAPIClient::sharedClient().modelDic();
    const auto entry = table.constFind(funcode);
    const QString modelClass = entry != table.constEnd() ? *entry : QString();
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
        if (entry != table.constEnd()) {
            if (entry->isEmpty())
                data = QVariant::fromValue(parts.fromBytes ? parsedValue(parts.dataBytes) : parts.data);
            else if (parts.fromBytes)
                data = std::move(parts.model);
            else
                data = ModelRegistry::instance().create(*entry, parts.data);
        }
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
