/*
 * Records each postJson request, picks a scripted reply for its function code and delivers it from
 * the event loop through the caller's callback. Reply choice goes in this order: the hangWhere
 * predicate, the per-code queue, the fixed reply for unscripted codes, the responder for
 * unscripted codes, and finally a refusal. Callbacks wait in m_pending under their id until a
 * timer, a release, a failure or a cancellation delivers them. Each callback runs at most once.
 * m_scheduled counts timers still in flight.
 */
#include "support/FakeHttpClient.h"

#include <algorithm>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

FakeHttpClient::FakeHttpClient(QObject *parent) : HttpClient(parent)
{ }

void FakeHttpClient::answer(const QString &funcode, const QJsonValue &json, int delayMs)
{
    Reply reply;
    reply.json = json;
    reply.delayMs = delayMs;
    // One queue per function code. next() keeps the last entry in place, so it repeats.
    m_script[funcode].enqueue(reply);
}

void FakeHttpClient::answerData(const QString &funcode, const QJsonValue &data, int code)
{
    // Wraps data in the service envelope. For example, answerData("x", 7) queues
    // {"code":0,"data":7}.
    answer(funcode, QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}});
}

void FakeHttpClient::answerBytes(const QString &funcode, const QByteArray &bytes)
{
    Reply reply;
    reply.bytes = bytes;
    m_script[funcode].enqueue(reply);
}

FakeHttpClient::Reply FakeHttpClient::failing(int errorCode, HttpResult::Failure failure)
{
    Reply reply;
    reply.mode = Reply::Mode::Fail;
    reply.failure = failure;
    reply.errorCode = errorCode;
    return reply;
}

void FakeHttpClient::fail(const QString &funcode, int errorCode, HttpResult::Failure failure)
{
    m_script[funcode].enqueue(failing(errorCode, failure));
}

void FakeHttpClient::failOthers(int errorCode, HttpResult::Failure failure)
{
    // A fixed reply for unscripted codes overrides any answerOthersWith responder until
    // reachOthers() clears it.
    m_othersReply = failing(errorCode, failure);
}

void FakeHttpClient::hangOthers()
{
    Reply reply;
    reply.mode = Reply::Mode::Hang;
    m_othersReply = reply;
}

void FakeHttpClient::hang(const QString &funcode)
{
    Reply reply;
    reply.mode = Reply::Mode::Hang;
    m_script[funcode].enqueue(reply);
}

void FakeHttpClient::answerTokenRequests(qint64 connTimeMs, int timeoutSeconds, const QString &token)
{
    // connTime goes into the record as a JSON double.
    answerData(QStringLiteral("100102"), QJsonObject{{QStringLiteral("token"), token},
                                                     {QStringLiteral("connTime"), double(connTimeMs)},
                                                     {QStringLiteral("timeout"), timeoutSeconds}});
}

QStringList FakeHttpClient::funcodes() const
{
    QStringList out;
    for (const Request &r : m_requests)
        out << r.funcode;
    return out;
}

int FakeHttpClient::count(const QString &funcode) const
{
    // Counts only recorded requests, so clearRequests() resets it to zero.
    return int(funcodes().count(funcode));
}

FakeHttpClient::Request FakeHttpClient::last(const QString &funcode) const
{
    // Searches newest first. With no match it returns a default Request whose id is 0 and whose
    // funcode is empty.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it)
        if (it->funcode == funcode)
            return *it;
    return {};
}

// As the real client hands answers over: strict JSON as its bytes.
HttpResult FakeHttpClient::answered(const QJsonValue &json)
{
    HttpResult result;
    // Null, text and number values give empty bytes here, so they take the setJson path.
    const QByteArray bytes = json.isObject()  ? QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact)
                             : json.isArray() ? QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact)
                                              : QByteArray();
    if (!bytes.isEmpty() && JsonReader::isStrict(bytes))
        result.setBody(bytes);
    else
        result.setJson(json);
    return result;
}

// Bytes as the real client takes them: strict JSON kept, the rest parsed.
HttpResult FakeHttpClient::answered(const QByteArray &bytes)
{
    HttpResult result;
    // Bytes that pass the strict check are kept verbatim as the body. Anything else is parsed, and
    // a parse error becomes a Parse failure with no value.
    if (JsonReader::isStrict(bytes)) {
        result.setBody(bytes);
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = JsonText::parse(bytes, &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        result.failure = HttpResult::Failure::Parse;
        return result;
    }
    result.setJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    return result;
}

FakeHttpClient::Reply FakeHttpClient::next(const Request &request)
{
    // Checked before the script, so a held request does not use up a queued reply.
    if (m_hangWhere && m_hangWhere(request)) {
        Reply hanging;
        hanging.mode = Reply::Mode::Hang;
        return hanging;
    }
    const QString &funcode = request.funcode;
    auto it = m_script.find(funcode);
    if ((it == m_script.end() || it->isEmpty()) && m_othersReply)
        return *m_othersReply;
    if ((it == m_script.end() || it->isEmpty()) && m_others) {
        Reply other;
        other.json = m_others(request);
        return other;
    }
    if (it == m_script.end() || it->isEmpty()) {
        Reply missing;
        // An answer with code 5 and a message naming the code, so an unscripted request shows up
        // in the test instead of waiting forever.
        missing.json = QJsonObject{{QStringLiteral("code"), 5},
                                   {QStringLiteral("messageOut"), QStringLiteral("no scripted answer for ") + funcode}};
        return missing;
    }
    // Peeks the last entry instead of dequeuing it. For example, with answers A then B for one
    // code, the first request gets A and every later one gets B.
    return it->size() > 1 ? it->dequeue() : it->head();
}

HttpClient::RequestId FakeHttpClient::postJson(const QUrl &url, const QJsonObject &body, const QStringList &, Done done)
{
    // The last path segment, so "/a/b/xyz" gives "xyz". A trailing slash gives an empty code.
    const QString funcode = url.path().section(u'/', -1);
    const quint64 id = m_nextId++;
    m_requests.append(Request{url, funcode, body, id});
    m_everAsked.insert(funcode);
    // Stored before the reply is chosen, so a hanging request stays here until something delivers
    // it.
    m_pending.insert(id, std::move(done));
    const Reply reply = next(m_requests.last());
    if (reply.mode == Reply::Mode::Hang)
        return id;
    HttpResult result;
    if (reply.mode == Reply::Mode::Fail) {
        result.failure = reply.failure;
        result.errorCode = reply.errorCode;
    } else {
        // Non-empty bytes take precedence over json.
        result = reply.bytes.isEmpty() ? answered(reply.json) : answered(reply.bytes);
    }
    // Always asynchronous, as a real transfer is.
    deliverLater(id, result, reply.delayMs);
    return id;
}

void FakeHttpClient::deliverLater(quint64 id, const HttpResult &result, int delayMs)
{
    // Lets scheduled() tell a test that answers are still due.
    ++m_scheduled;
    QTimer::singleShot(delayMs, this, [this, id, result] {
        --m_scheduled;
        deliver(id, result);
    });
}

void FakeHttpClient::deliver(quint64 id, const HttpResult &result)
{
    const auto it = m_pending.find(id);
    // An id already delivered is ignored. When a cancellation and an answer are both scheduled,
    // only the first to fire reaches the callback.
    if (it == m_pending.end())
        return;
    // Moved out and erased before the call, so a callback that posts or cancels again sees a map
    // without this entry.
    Done done = std::move(*it);
    m_pending.erase(it);
    done(result);
}

void FakeHttpClient::releaseHanging(const QJsonValue &json)
{
    // Keys are copied first because deliver() erases entries. This also answers requests whose
    // scheduled answer has not fired yet, and that later answer then finds nothing.
    const auto ids = m_pending.keys();
    for (quint64 id : ids) {
        deliver(id, answered(json));
    }
}

QList<FakeHttpClient::RequestId> FakeHttpClient::hangingIds() const
{
    QList<RequestId> ids = m_pending.keys();
    // Ids grow from 1, so ascending order is oldest first.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void FakeHttpClient::releaseHanging(RequestId id, const QJsonValue &json)
{
    deliver(id, answered(json));
}

void FakeHttpClient::failHanging(RequestId id)
{
    HttpResult result;
    // The error code keeps its default of 0.
    result.failure = HttpResult::Failure::Network;
    deliver(id, result);
}

void FakeHttpClient::failEveryHanging(int errorCode, HttpResult::Failure failure)
{
    HttpResult result;
    result.failure = failure;
    result.errorCode = errorCode;
    const auto ids = m_pending.keys();
    for (quint64 id : ids)
        deliver(id, result);
}

void FakeHttpClient::cancel(RequestId id)
{
    // Unknown or already delivered ids are neither recorded nor answered.
    if (!m_pending.contains(id))
        return;
    m_cancelled.append(id);
    HttpResult result;
    result.failure = HttpResult::Failure::Cancelled;
    result.errorCode = -999;
    // Cancelled transfers end later, from the event loop, like real ones.
    deliverLater(id, result, 0);
}

void FakeHttpClient::cancelAll()
{
    // Unlike cancel(), it does not append to m_cancelled.
    const auto ids = m_pending.keys();
    for (quint64 id : ids) {
        HttpResult result;
        result.failure = HttpResult::Failure::Cancelled;
        result.errorCode = -999;
        deliverLater(id, result, 0);
    }
}
