#include "platform/net/QtHttpClient.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"

#include "platform/foundation/AppConfig.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcHttp, "pc.net.http")

// A positive number of seconds from the configuration, else the default;
// at most a day, so the milliseconds always fit.
std::chrono::milliseconds configuredSeconds(const char *key, int fallback)
{
    const double seconds = AppConfig::instance().value(QLatin1String(key)).toDouble();
    const double use = seconds > 0 ? std::min(seconds, 86400.0) : fallback;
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

QtHttpClient::QtHttpClient(QObject *parent) : QtHttpClient(PublicKeyPins::fromConfig(), parent)
{ }

QtHttpClient::QtHttpClient(const PublicKeyPins &pins, QObject *parent)
    : HttpClient(parent), m_manager(new QNetworkAccessManager(this)), m_pins(pins),
      m_timeout(configuredSeconds("requestTimeoutSeconds", DefaultTimeoutSeconds)),
      m_deadline(configuredSeconds("requestDeadlineSeconds", DefaultDeadlineSeconds))
{ }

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

void QtHttpClient::setDeadline(std::chrono::milliseconds deadline)
{
    m_deadline = deadline.count() > 0 ? deadline : std::chrono::milliseconds(DefaultDeadlineSeconds * 1000);
}

HttpClient::RequestId QtHttpClient::refuseInsecure(const QUrl &url, Done done)
{
    // A configuration error, not a passing network fault: said once per client.
    if (!m_insecureLogged) {
        m_insecureLogged = true;
        qCCritical(lcHttp) << "configuration error: the service root must be an https address; refused" << url.scheme()
                           << "address of" << url.host();
    }
    const HttpResult result =
        failure(HttpResult::Failure::Network, InsecureConnectionCode, QStringLiteral("not an https address"));
    QMetaObject::invokeMethod(
        this,
        [done = std::move(done), result] {
            if (done)
                done(result);
        },
        Qt::QueuedConnection);
    return m_nextId++;
}

HttpClient::RequestId QtHttpClient::postJson(const QUrl &url, const QJsonObject &body,
                                             const QStringList &acceptedContentTypes, Done done)
{
    // Signed requests carry digests, ids and the token: never in clear text.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return refuseInsecure(url, std::move(done));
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
    // A declared length over the limit is refused before any of the body arrives;
    // an undeclared one as soon as the bytes received pass it.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            checkSize(reply, length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 received, qint64) { checkSize(reply, received); });
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, reply] { abortWith(reply, Abort::Deadline); });
    deadline->start(m_deadline);
    return id;
}

void QtHttpClient::abortAsCancelled(QNetworkReply *reply)
{
    abortWith(reply, Abort::Cancelled);
}

void QtHttpClient::abortWith(QNetworkReply *reply, Abort why)
{
    auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    if (it->abort == Abort::None)
        it->abort = why;
    reply->abort();
}

void QtHttpClient::cancel(RequestId id)
{
    if (QNetworkReply *reply = m_replies.value(id))
        abortAsCancelled(reply);
}

void QtHttpClient::checkSize(QNetworkReply *reply, qint64 bytes)
{
    if (bytes <= m_maxAnswerBytes)
        return;
    if (m_pending.value(reply).abort == Abort::None)
        qCWarning(lcHttp) << "answer from" << reply->url().host() << "passes the size limit of" << m_maxAnswerBytes
                          << "bytes; dropped";
    abortWith(reply, Abort::TooLarge);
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
        return; // Qt's own checks decide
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
    QMetaObject::invokeMethod(
        this,
        [done = pending.done, result] {
            if (done)
                done(result);
        },
        Qt::QueuedConnection);
}

HttpResult QtHttpClient::resultOf(QNetworkReply *reply, const Pending &pending)
{
    using F = HttpResult::Failure;
    if (pending.abort == Abort::Cancelled)
        return failure(F::Cancelled, CancelledCode, QStringLiteral("cancelled"));
    if (pending.abort == Abort::Pinning)
        return failure(F::Pinning, UntrustedServerCode, QStringLiteral("server key is not pinned"));
    if (pending.abort == Abort::TooLarge)
        return failure(F::Network, TooLargeCode, QStringLiteral("answer too large"));
    if (pending.abort == Abort::Deadline)
        return failure(F::Timeout, TimedOutCode, QStringLiteral("deadline passed"));

    const QNetworkReply::NetworkError error = reply->error();
    // Qt ends a transfer time-out as an abort; only our own aborts are marked above.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return failure(F::Timeout, TimedOutCode, QStringLiteral("timed out"));

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return failure(F::HttpStatus, BadServerResponseCode, QStringLiteral("HTTP status %1").arg(status));
    if (error != QNetworkReply::NoError)
        return failure(F::Network,
                       error == QNetworkReply::SslHandshakeFailedError ? UntrustedServerCode : CannotConnectCode,
                       reply->errorString());

    const QString mime = mimeTypeOf(reply);
    if (!pending.accepted.isEmpty() && !pending.accepted.contains(mime, Qt::CaseInsensitive))
        return failure(F::ContentType, CannotDecodeCode, QStringLiteral("unacceptable content type \"%1\"").arg(mime));

    const QByteArray bytes = reply->readAll();
    HttpResult result;
    // Strict JSON is kept as bytes, for the decoder to read without a document;
    // anything else is the document parser's to accept or refuse.
    if (JsonReader::isStrict(bytes)) {
        result.setBody(bytes);
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = JsonText::parse(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull())
        return failure(F::Parse, ParseErrorCode, QStringLiteral("JSON: %1").arg(parseError.errorString()));

    result.setJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    return result;
}
