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
// apply. Every request ends with one callback, queued to the thread the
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
    static constexpr int BadServerResponseCode = -1011;
    static constexpr int CannotDecodeCode = -1016;
    static constexpr int UntrustedServerCode = -1202;
    static constexpr int ParseErrorCode = 3840;

    static constexpr int DefaultTimeoutSeconds = 30;

    // Pins and time-out from AppConfig ("pinnedCertificates", "requestTimeoutSeconds").
    explicit QtHttpClient(QObject *parent = nullptr);
    // Given pins; the time-out still from AppConfig.
    explicit QtHttpClient(const PublicKeyPins &pins, QObject *parent = nullptr);
    ~QtHttpClient() override;

    void setTransferTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds transferTimeout() const { return m_timeout; }
    const PublicKeyPins &pins() const { return m_pins; }
    qsizetype pendingCount() const { return m_pending.size(); }

    RequestId postJson(const QUrl &url, const QJsonObject &body, const QStringList &acceptedContentTypes,
                       Done done) override;
    void cancel(RequestId id) override;
    void cancelAll() override;

private:
    enum class Abort { None, Cancelled, Pinning };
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
    bool peerIsPinned(QNetworkReply *reply) const;
    static HttpResult resultOf(QNetworkReply *reply, const Pending &pending);

    QNetworkAccessManager *m_manager;
    PublicKeyPins m_pins;
    std::chrono::milliseconds m_timeout;
    void abortAsCancelled(QNetworkReply *reply);

    QHash<QNetworkReply *, Pending> m_pending;
    QHash<RequestId, QNetworkReply *> m_replies;
    RequestId m_nextId = 1;
};
