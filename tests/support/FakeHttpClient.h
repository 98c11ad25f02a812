#pragma once

#include "platform/net/HttpClient.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QSet>
#include <QUrl>
#include <functional>
#include <optional>

// Scripted stand-in for the HTTP client. Records every request with its
// function code (the last path segment) and body, and answers from a script
// per function code: a JSON answer, a transport failure, a late answer, or
// no answer at all until the test releases it.
class FakeHttpClient : public HttpClient
{
    Q_OBJECT
public:
    struct Request
    {
        QUrl url;
        QString funcode;
        QJsonObject body;
        RequestId id = 0;
        QJsonObject args() const { return body.value(QStringLiteral("args")).toObject(); }
    };

    struct Reply
    {
        enum class Mode { Answer, Fail, Hang };
        Mode mode = Mode::Answer;
        QJsonValue json;
        QByteArray bytes; // when set, the answer as sent, instead of json
        int delayMs = 0;
        HttpResult::Failure failure = HttpResult::Failure::Network;
        int errorCode = 0;
    };

    explicit FakeHttpClient(QObject *parent = nullptr);

    // Answers for a code are used in order; the last one repeats.
    void answer(const QString &funcode, const QJsonValue &json, int delayMs = 0);
    void answerData(const QString &funcode, const QJsonValue &data, int code = 0);
    // An answer written out as the service sends it, for what a parsed value
    // cannot hold (a number longer than 64 bits).
    void answerBytes(const QString &funcode, const QByteArray &bytes);
    void fail(const QString &funcode, int errorCode = 0, HttpResult::Failure failure = HttpResult::Failure::Network);
    void hang(const QString &funcode);
    // Every request the test holds (whatever its code, before the script)
    // hangs from now on; an empty one takes that back.
    void hangWhere(std::function<bool(const Request &)> holds) { m_hangWhere = std::move(holds); }
    void clearScript() { m_script.clear(); }
    // Answers each request of a function code the script does not name (such
    // a request is otherwise refused).
    // Answers every code the script does not name (unless failOthers/hangOthers said otherwise).
    void answerOthersWith(std::function<QJsonValue(const Request &)> responder) { m_others = std::move(responder); }
    // Every code the script does not name gets this answer.
    void answerOthers(const QJsonValue &json)
    {
        Reply reply;
        reply.json = json;
        m_othersReply = reply;
    }
    // Takes back failOthers/hangOthers/answerOthers: the responder answers again.
    void reachOthers() { m_othersReply.reset(); }
    // Each request of a function code the script does not name fails as the
    // transport fails (the service is out of reach), or hangs.
    void failOthers(int errorCode = 0, HttpResult::Failure failure = HttpResult::Failure::Network);
    void hangOthers();

    // A fresh token record valid for a long time; with it no renewal is sent.
    void answerTokenRequests(qint64 connTimeMs, int timeoutSeconds, const QString &token = QStringLiteral("T0KEN"));

    QList<Request> requests() const { return m_requests; }
    // Every function code asked since the client was made, cleared requests too.
    QSet<QString> funcodesEverAsked() const { return m_everAsked; }
    QStringList funcodes() const;
    int count(const QString &funcode) const;
    Request last(const QString &funcode) const;
    void clearRequests()
    {
        m_requests.clear();
        m_cancelled.clear();
    }

    // Hanging requests are answered now with the given answer.
    void releaseHanging(const QJsonValue &json);
    // One hanging request (its Request::id) is answered now, or fails with a transport error.
    void releaseHanging(RequestId id, const QJsonValue &json);
    void failHanging(RequestId id);
    // Every hanging request fails now with a transport error.
    void failEveryHanging(int errorCode, HttpResult::Failure failure = HttpResult::Failure::Network);
    int pending() const { return int(m_pending.size()); }
    // The requests still on their way, oldest first.
    QList<RequestId> hangingIds() const;
    // Answers (and cancellations) on their way that have not been delivered yet.
    int scheduled() const { return m_scheduled; }

    RequestId postJson(const QUrl &url, const QJsonObject &body, const QStringList &acceptedContentTypes,
                       Done done) override;
    void cancel(RequestId id) override;
    void cancelAll() override;
    // Requests cancelled one by one, in order.
    QList<RequestId> cancelled() const { return m_cancelled; }

private:
    static Reply failing(int errorCode, HttpResult::Failure failure);
    Reply next(const Request &request);
    static HttpResult answered(const QJsonValue &json);
    static HttpResult answered(const QByteArray &bytes);
    void deliver(quint64 id, const HttpResult &result);
    void deliverLater(quint64 id, const HttpResult &result, int delayMs);

    QMap<QString, QQueue<Reply>> m_script;
    std::function<QJsonValue(const Request &)> m_others;
    std::function<bool(const Request &)> m_hangWhere;
    std::optional<Reply> m_othersReply;
    QList<Request> m_requests;
    QSet<QString> m_everAsked;
    QMap<quint64, Done> m_pending;
    QList<RequestId> m_cancelled;
    int m_scheduled = 0;
    quint64 m_nextId = 1;
};
