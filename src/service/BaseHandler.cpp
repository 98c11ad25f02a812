/*
 * Sends service calls. envelope adds the function code and, except for the token request, a
 * signature and the stored token. send posts to the base URL followed by the function code, and
 * dispatch runs a ServiceRequest through send. Each fuzzy-matching search cancels the ones still
 * running.
 */
#include "service/BaseHandler.h"

#include "core/Security.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"

#include <QJsonObject>
#include <QUrl>

namespace {

const QString kTokenFuncode = QStringLiteral("100102");
const QString kFuzzyMatching = QStringLiteral("300103");

// Fuzzy-matching searches in flight, oldest first.
QList<std::weak_ptr<ServiceRequest>> &fuzzySearches()
{
    // Weak pointers keep this list from holding finished requests alive.
    static QList<std::weak_ptr<ServiceRequest>> searches;
    return searches;
}

} // namespace

QString BaseHandler::_getEncrpytedString(const QString &plain, const QString &key)
{
    return QString::fromLatin1(Security::desWithKey(plain, key).toBase64());
}

QString BaseHandler::signature(const QString &token, const QString &msText)
{
    // The digest is the uppercased md5to16Hash of token plus time. The digest and the time are
    // then DES-encrypted with the configured signingKey and Base64 encoded.
    const QString digest = Security::md5to16Hash(token + msText).toUpper();
    return _getEncrpytedString(digest + msText, AppConfig::instance().string(QStringLiteral("signingKey")));
}

QJsonObject BaseHandler::envelope(const QString &funcode, const QJsonObject &parameters)
{
    QJsonObject body = parameters;
    body.insert(QStringLiteral("funcode"), funcode);
    if (funcode != kTokenFuncode) {
        // Milliseconds, truncated: 1.5 s gives "1500". The same text is hashed and also appended
        // before encryption.
        const quint64 ms = quint64(Clock::nowSeconds() * 1000.0);
        const QString msText = QString::number(ms);
        const QString token = ServiceValue::exactText(TokenRecord::stored().value(QStringLiteral("token")));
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
    return VantorAPIClient::sharedClient().httpClient()->postJson(url, body, VantorAPIClient::acceptableContentTypes(),
                                                                  std::move(handler));
}

void BaseHandler::dispatch(const ServiceRequestPtr &request, const QJsonObject &parameters)
{
    // A request already finished sends nothing.
    if (request->isFinished())
        return;
    const QString funcode = request->funcode();
    if (funcode == kFuzzyMatching) {
        auto &searches = fuzzySearches();
        // Every earlier search still alive, other than this one, is cancelled. The list then holds
        // just the new request.
        const auto earlier = std::exchange(searches, {});
        for (const auto &weak : earlier)
            if (const ServiceRequestPtr search = weak.lock(); search && search != request)
                search->cancel();
        searches.append(request);
    }
    HttpClient *client = VantorAPIClient::sharedClient().httpClient();
    // The handler holds a copy of the request pointer, keeping the request alive until its result
    // reaches finish.
    const HttpClient::RequestId id =
        send(funcode, parameters, [request, funcode](const HttpResult &result) { request->finish(funcode, result); });
    request->carriedBy(client, id);
}
