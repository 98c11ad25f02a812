/*
 * Runs one service call from creation to its single ending. The service client tells the request
 * what carries it, either an HTTP request (carriedBy) or a shared token renewal (waitsFor), and
 * then one of finish, finishUnsent, finishQuietly, cancel or abandon ends it. Each of these
 * returns early once m_outcome has left Pending. Callbacks are taken out of the object before they
 * run, so none can run twice, and a shared_ptr to itself keeps the request alive while they run.
 */
#include "service/ServiceRequest.h"

#include "service/AnswerDecoder.h"

std::shared_ptr<ServiceRequest> ServiceRequest::create(const QString &funcode, Callbacks callbacks)
{
    // The constructor is private, so std::make_shared cannot reach it; create is the only way to
    // build one, which also guarantees shared_from_this works later.
    return std::shared_ptr<ServiceRequest>(new ServiceRequest(funcode, std::move(callbacks)));
}

ServiceRequest::ServiceRequest(const QString &funcode, Callbacks callbacks)
    : m_funcode(funcode), m_callbacks(std::move(callbacks))
{ }

void ServiceRequest::carriedBy(HttpClient *client, HttpClient::RequestId id)
{
    m_client = client;
    m_httpId = id;
    // Once an HTTP request carries the call, it waits for nothing else, so a later cancel only
    // cancels that request.
    m_stopWaiting = {};
}

void ServiceRequest::waitsFor(std::function<void()> stopWaiting)
{
    m_stopWaiting = std::move(stopWaiting);
}

void ServiceRequest::letGo()
{
    // The function is taken out before it runs, so it runs at most once even if letGo is reached
    // again.
    if (const std::function<void()> stop = std::exchange(m_stopWaiting, {}))
        stop();
    // m_client is a QPointer and reads null if the client is gone; an id of 0 means no HTTP
    // request was ever made.
    if (m_client && m_httpId)
        m_client->cancel(m_httpId);
}

void ServiceRequest::cancel()
{
    if (isFinished())
        return;
    letGo();
    finishQuietly(Outcome::Cancelled);
}

void ServiceRequest::abandon()
{
    if (isFinished())
        return;
    // The outcome is set before letGo, so any finish that leaving the carrier brings about returns
    // early and runs nothing.
    m_outcome = Outcome::Abandoned;
    letGo();
    m_callbacks = {};
}

ServiceRequest::Callbacks ServiceRequest::noting(Callbacks callbacks, ServiceEnding &ending)
{
    // The returned callbacks hold ending by reference, so they must not run after ending is gone.
    // Both callers keep the two in the same scope.
    callbacks.failure = [&ending, failure = std::move(callbacks.failure)](const QJsonValue &code,
                                                                          const QString &message) {
        ending.failed = true;
        ending.code = code;
        ending.words = message;
        if (failure)
            failure(code, message);
    };
    return callbacks;
}

void ServiceRequest::finish(const QString &decodeFuncode, const HttpResult &result)
{
    if (isFinished())
        return;
    // Marked first, so a cancel() from inside a callback changes nothing.
    m_outcome = Outcome::Transport;
    m_stopWaiting = {};
    // This keeps the request alive even if a callback drops the last outside owner.
    const auto keep = shared_from_this();
    ServiceEnding ending;
    const Callbacks callbacks = noting(std::exchange(m_callbacks, {}), ending);
    // The outcome comes from the decoder; ended receives it together with whatever the wrapped
    // failure noted.
    ending.outcome = AnswerDecoder::decode(decodeFuncode, result, callbacks.success, callbacks.failure,
                                           callbacks.complete, callbacks.data);
    m_outcome = ending.outcome;
    if (callbacks.ended)
        callbacks.ended(ending);
}

void ServiceRequest::finishQuietly(Outcome outcome)
{
    if (isFinished())
        return;
    m_outcome = outcome;
    m_stopWaiting = {};
    const auto keep = shared_from_this();
    const Callbacks callbacks = std::exchange(m_callbacks, {});
    // No success or failure runs here, so the ending always reads as not failed, with no code or
    // words.
    if (callbacks.complete)
        callbacks.complete();
    if (callbacks.ended)
        callbacks.ended(ServiceEnding{outcome, false, {}, {}});
}

void ServiceRequest::finishUnsent(const HttpResult &renewal)
{
    if (isFinished())
        return;
    m_outcome = Outcome::Unsent;
    m_stopWaiting = {};
    const auto keep = shared_from_this();
    ServiceEnding ending;
    const Callbacks callbacks = noting(std::exchange(m_callbacks, {}), ending);
    // Read as any answer, without success: the renewal's data is not the call's.
    AnswerDecoder::decode(QString(), renewal, {}, callbacks.failure, callbacks.complete, ServiceData::Json);
    // Whatever the decoder concluded, the call was never sent, so its outcome is forced to Unsent.
    ending.outcome = Outcome::Unsent;
    if (callbacks.ended)
        callbacks.ended(ending);
}
