#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/PublicKeyPins.h"

#include <QHash>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QSslError;

// The HTTP client over Qt Network, with public-key pinning.
//
// With pins active a server is trusted only when its leaf certificate's public
// key is pinned; any other key ends the request as Failure::Pinning before the
// body is sent. Without pins Qt's normal certificate and host-name checks
// apply. Only https addresses are served: any other scheme ends the request
// as a network failure, the body unsent. An answer larger than the size limit
// ends as a network failure before it is read whole, and every request ends
// by its overall deadline even when the server keeps trickling bytes inside
// the inactivity time-out. Every request ends with one callback, queued to the thread the
// client lives in (create it on the main thread). A client destroyed with
// requests in flight drops their callbacks.
class QtHttpClient : public HttpClient
{
    Q_OBJECT
public:
    // Error numbers of HttpResult::errorCode, in the phone platform's numbering.
    static constexpr int CancelledCode = -999;
    static constexpr int TimedOutCode = -1001;
    static constexpr int CannotConnectCode = -1004;
    static constexpr int InsecureConnectionCode = -1022;
    static constexpr int TooLargeCode = -1103;
    static constexpr int BadServerResponseCode = -1011;
    static constexpr int CannotDecodeCode = -1016;
    static constexpr int UntrustedServerCode = -1202;
    static constexpr int ParseErrorCode = 3840;

    static constexpr int DefaultTimeoutSeconds = 30;
    static constexpr int DefaultDeadlineSeconds = 90;
    static constexpr qint64 DefaultMaxAnswerBytes = 16 * 1024 * 1024;

    // Pins and times from AppConfig ("pinnedCertificates", "requestTimeoutSeconds",
    // "requestDeadlineSeconds").
    explicit QtHttpClient(QObject *parent = nullptr);
    // Given pins; the times still from AppConfig.
    explicit QtHttpClient(const PublicKeyPins &pins, QObject *parent = nullptr);
    ~QtHttpClient() override;

    void setTransferTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds transferTimeout() const { return m_timeout; }
    // The longest a request may take from post to its last byte.
    void setDeadline(std::chrono::milliseconds deadline);
    std::chrono::milliseconds deadline() const { return m_deadline; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes > 0 ? bytes : DefaultMaxAnswerBytes; }
    qint64 maxAnswerBytes() const { return m_maxAnswerBytes; }
    const PublicKeyPins &pins() const { return m_pins; }
    qsizetype pendingCount() const { return m_pending.size(); }

    RequestId postJson(const QUrl &url, const QJsonObject &body, const QStringList &acceptedContentTypes,
                       Done done) override;
    void cancel(RequestId id) override;
    void cancelAll() override;

private:
    enum class Abort { None, Cancelled, Pinning, TooLarge, Deadline };
    struct Pending
    {
        Done done;
        QStringList accepted;
        RequestId id = 0;
        Abort abort = Abort::None;
    };

    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void onEncrypted(QNetworkReply *reply);
    void onFinished(QNetworkReply *reply);
    void abortWith(QNetworkReply *reply, Abort why);
    void checkSize(QNetworkReply *reply, qint64 bytes);
    RequestId refuseInsecure(const QUrl &url, Done done);
    bool peerIsPinned(QNetworkReply *reply) const;
    static HttpResult resultOf(QNetworkReply *reply, const Pending &pending);

    QNetworkAccessManager *m_manager;
    PublicKeyPins m_pins;
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_deadline;
    qint64 m_maxAnswerBytes = DefaultMaxAnswerBytes;
    bool m_insecureLogged = false;
    void abortAsCancelled(QNetworkReply *reply);

    QHash<QNetworkReply *, Pending> m_pending;
    QHash<RequestId, QNetworkReply *> m_replies;
    RequestId m_nextId = 1;
};
