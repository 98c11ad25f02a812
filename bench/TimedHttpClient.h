#pragma once

// The app's own HTTP client with a stopwatch on each request. A benchmark
// child puts it in front of the service client before the first request;
// the QtHttpClient it hands the requests to is made on the first request, as
// the app makes its own. Each request is stamped (microseconds of the wall
// clock) when it is posted, when its TLS handshake ended (only a request that
// opened a connection has one), when its body was written, when the head and
// the whole of its answer arrived, and from when to when the app handled the
// answer. hopLines() prints them, one "hop <funcode> <stamps...>" line each.

#include "platform/net/QtHttpClient.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <chrono>
#include <deque>
#include <memory>

class TimedHttpClient : public HttpClient
{
public:
    struct Hop
    {
        QByteArray funcode;
        long long posted = 0;
        long long encrypted = 0;
        long long written = 0;
        long long head = 0;
        long long finished = 0;
        long long handling = 0;
        long long handled = 0;
    };

    static long long nowMicros()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    RequestId postJson(const QUrl &url, const QJsonObject &body, const QStringList &acceptedContentTypes,
                       Done done) override
    {
        m_hops.push_back(Hop{url.path().section(u'/', -1).toLatin1(), nowMicros()});
        Hop *hop = &m_hops.back();
        if (!m_inner)
            m_inner = std::make_unique<QtHttpClient>();
        const RequestId id =
            m_inner->postJson(url, body, acceptedContentTypes, [hop, done = std::move(done)](const HttpResult &result) {
                hop->handling = nowMicros();
                if (done)
                    done(result);
                hop->handled = nowMicros();
            });
        follow(hop);
        return id;
    }

    void cancel(RequestId id) override
    {
        if (m_inner)
            m_inner->cancel(id);
    }

    void cancelAll() override
    {
        if (m_inner)
            m_inner->cancelAll();
    }

    // When the first answer to funcode had been handled; 0 before.
    long long handledAt(const QByteArray &funcode) const
    {
        for (const Hop &hop : m_hops)
            if (hop.funcode == funcode && hop.handled)
                return hop.handled;
        return 0;
    }

    QByteArray hopLines() const
    {
        QByteArray text;
        for (const Hop &hop : m_hops)
            text += "hop " + hop.funcode + ' ' + QByteArray::number(hop.posted) + ' '
                    + QByteArray::number(hop.encrypted) + ' ' + QByteArray::number(hop.written) + ' '
                    + QByteArray::number(hop.head) + ' ' + QByteArray::number(hop.finished) + ' '
                    + QByteArray::number(hop.handling) + ' ' + QByteArray::number(hop.handled) + '\n';
        return text;
    }

private:
    // The reply the inner client just made is the manager's one not yet followed.
    void follow(Hop *hop)
    {
        auto *manager = m_inner->findChild<QNetworkAccessManager *>();
        if (!manager)
            return;
        for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly)) {
            if (reply->property("benchFollowed").toBool())
                continue;
            reply->setProperty("benchFollowed", true);
            connect(reply, &QNetworkReply::encrypted, this, [hop] { hop->encrypted = nowMicros(); });
            connect(reply, &QNetworkReply::uploadProgress, this, [hop](qint64 sent, qint64 total) {
                if (total > 0 && sent == total && !hop->written)
                    hop->written = nowMicros();
            });
            connect(reply, &QNetworkReply::metaDataChanged, this, [hop] {
                if (!hop->head)
                    hop->head = nowMicros();
            });
            connect(reply, &QNetworkReply::finished, this, [hop] { hop->finished = nowMicros(); });
        }
    }

    std::unique_ptr<QtHttpClient> m_inner;
    std::deque<Hop> m_hops; // stable addresses
};
