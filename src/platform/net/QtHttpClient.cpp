#include "platform/net/QtHttpClient.h"

#include "platform/foundation/AppConfig.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>

namespace {

Q_LOGGING_CATEGORY(lcHttp, "pc.net.http")

std::chrono::milliseconds configuredTimeout()
{
    const double seconds = AppConfig::instance().value(QStringLiteral("requestTimeoutSeconds")).toDouble();
    const double use = seconds > 0 ? seconds : QtHttpClient::DefaultTimeoutSeconds;
    return std::chrono::milliseconds(qint64(use * 1000));
}

// "application/json; charset=utf-8" -> "application/json"
QString mimeTypeOf(const QNetworkReply *reply)
{
    const QString header = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return header.section(u';', 0, 0).trimmed().toLower();
}

HttpResult failure(HttpResult::Failure kind, int code, const QString &text)
{
    HttpResult result;
    result.failure = kind;
    result.errorCode = code;
    result.errorText = text;
    return result;
}

} // namespace

QtHttpClient::QtHttpClient(QObject *parent) : QtHttpClient(PublicKeyPins::fromConfig(), parent) {}

QtHttpClient::QtHttpClient(const PublicKeyPins &pins, QObject *parent)
    : HttpClient(parent), m_manager(new QNetworkAccessManager(this)), m_pins(pins), m_timeout(configuredTimeout())
{
}

QtHttpClient::~QtHttpClient()
{
    // Replies die with the manager; their callbacks are dropped, not run half-destroyed.
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        it.key()->disconnect(this);
    m_pending.clear();
    m_replies.clear();
}

void QtHttpClient::setTransferTimeout(std::chrono::milliseconds timeout)
{
    m_timeout = timeout.count() > 0 ? timeout : std::chrono::milliseconds(DefaultTimeoutSeconds * 1000);
}

HttpClient::RequestId QtHttpClient::postJson(const QUrl &url, const QJsonObject &body,
                                             const QStringList &acceptedContentTypes, Done done)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(int(m_timeout.count()));
    // The pin check in encrypted() runs before an HTTP/1.1 request is written;
    // keep to that path so a refused server never receives the body.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QNetworkReply *reply = m_manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    const RequestId id = m_nextId++;
    m_pending.insert(reply, Pending{std::move(done), acceptedContentTypes, id, Abort::None});
    m_replies.insert(id, reply);

    connect(reply, &QNetworkReply::sslErrors, this,
            [this, reply](const QList<QSslError> &errors) { onSslErrors(reply, errors); });
    connect(reply, &QNetworkReply::encrypted, this, [this, reply] { onEncrypted(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    return id;
}

void QtHttpClient::abortAsCancelled(QNetworkReply *reply)
{
    auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    if (it->abort == Abort::None)
        it->abort = Abort::Cancelled;
    reply->abort();
}

void QtHttpClient::cancel(RequestId id)
{
    if (QNetworkReply *reply = m_replies.value(id))
        abortAsCancelled(reply);
}

void QtHttpClient::cancelAll()
{
    const QList<QNetworkReply *> replies = m_pending.keys();
    for (QNetworkReply *reply : replies)
        abortAsCancelled(reply);
}

bool QtHttpClient::peerIsPinned(QNetworkReply *reply) const
{
    const QSslConfiguration tls = reply->sslConfiguration();
    QSslCertificate leaf = tls.peerCertificate();
    if (leaf.isNull() && !tls.peerCertificateChain().isEmpty())
        leaf = tls.peerCertificateChain().constFirst();
    return m_pins.matches(leaf);
}

void QtHttpClient::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    if (!m_pins.isActive())
        return;   // Qt's own checks decide
    auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    if (peerIsPinned(reply)) {
        // The pinned key is the trust anchor: issuer and name do not matter.
        reply->ignoreSslErrors(errors);
        return;
    }
    it->abort = Abort::Pinning;
    qCWarning(lcHttp) << "refused" << reply->url().host() << ": its public key is not pinned";
}

void QtHttpClient::onEncrypted(QNetworkReply *reply)
{
    if (!m_pins.isActive())
        return;
    auto it = m_pending.find(reply);
    if (it == m_pending.end() || peerIsPinned(reply))
        return;
    // A chain that validates raises no sslErrors; stop here, before the body goes out.
    it->abort = Abort::Pinning;
    qCWarning(lcHttp) << "refused" << reply->url().host() << ": its public key is not pinned";
    reply->abort();
}

void QtHttpClient::onFinished(QNetworkReply *reply)
{
    const auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    const Pending pending = std::move(*it);
    m_pending.erase(it);
    m_replies.remove(pending.id);
    const HttpResult result = resultOf(reply, pending);
    reply->disconnect(this);
    reply->deleteLater();
    if (!result.ok())
        qCDebug(lcHttp) << "request to" << reply->url().path() << "failed:" << result.errorText;
    // Always from the event loop, so a callback never runs inside cancelAll() or post.
    QMetaObject::invokeMethod(this, [done = pending.done, result] { if (done) done(result); },
                              Qt::QueuedConnection);
}

HttpResult QtHttpClient::resultOf(QNetworkReply *reply, const Pending &pending)
{
    using F = HttpResult::Failure;
    if (pending.abort == Abort::Cancelled)
        return failure(F::Cancelled, CancelledCode, QStringLiteral("cancelled"));
    if (pending.abort == Abort::Pinning)
        return failure(F::Pinning, UntrustedServerCode, QStringLiteral("server key is not pinned"));

    const QNetworkReply::NetworkError error = reply->error();
    // Qt ends a transfer time-out as an abort; only our own aborts are marked above.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return failure(F::Timeout, TimedOutCode, QStringLiteral("timed out"));

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return failure(F::HttpStatus, BadServerResponseCode, QStringLiteral("HTTP status %1").arg(status));
    if (error != QNetworkReply::NoError)
        return failure(F::Network, error == QNetworkReply::SslHandshakeFailedError ? UntrustedServerCode : CannotConnectCode,
                       reply->errorString());

    const QString mime = mimeTypeOf(reply);
    if (!pending.accepted.isEmpty() && !pending.accepted.contains(mime, Qt::CaseInsensitive))
        return failure(F::ContentType, CannotDecodeCode, QStringLiteral("unacceptable content type \"%1\"").arg(mime));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull())
        return failure(F::Parse, ParseErrorCode, QStringLiteral("JSON: %1").arg(parseError.errorString()));

    HttpResult result;
    result.json = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    return result;
}
