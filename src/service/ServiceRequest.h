#pragma once

#include "platform/net/HttpClient.h"
#include "service/ServiceCallbacks.h"

#include <QPointer>
#include <memory>

// One service call. It ends exactly once: by its answer, by a transport
// failure, unsent when the token it needed could not be had, or by
// cancel(). Whoever started it may end it on its own; an ended call runs
// only its `complete`, and a call whose owner is going away is abandoned and
// runs nothing.
class ServiceRequest : public std::enable_shared_from_this<ServiceRequest>
{
public:
    using Outcome = ServiceOutcome;

    struct Callbacks
    {
        ServiceSuccess success;
        ServiceFailure failure;
        ServiceComplete complete;
        // Last of all, once the call has ended and its callbacks ran (not after abandon()).
        std::function<void(const ServiceEnding &)> ended;
        ServiceData data = ServiceData::Model;
    };

    static std::shared_ptr<ServiceRequest> create(const QString &funcode, Callbacks callbacks);

    QString funcode() const { return m_funcode; }
    Outcome outcome() const { return m_outcome; }
    bool isFinished() const { return m_outcome != Outcome::Pending; }

    // Ends the call now: its HTTP request is cancelled and only complete runs.
    void cancel();
    // Ends the call without running anything.
    void abandon();

    // For the service client: the HTTP request now carrying this call.
    void carriedBy(HttpClient *client, HttpClient::RequestId id);
    // For the service client: the call waits for work it shares with other
    // calls (the token renewal); stopWaiting runs if the call is cancelled or
    // abandoned meanwhile, so the work can go on for the others.
    void waitsFor(std::function<void()> stopWaiting);
    // Ends the call with result, decoded as an answer to decodeFuncode.
    void finish(const QString &decodeFuncode, const HttpResult &result);
    // Ends the call running only complete, with the given outcome.
    void finishQuietly(Outcome outcome);
    // Ends the call as never sent: the token renewal it waited for was
    // answered, but gave no token. complete runs, then failure with the
    // renewal's code and message where it was refused with them.
    void finishUnsent(const HttpResult &renewal);

private:
    ServiceRequest(const QString &funcode, Callbacks callbacks);
    // The callbacks to run, with a failure that also notes what it said in ending.
    static Callbacks noting(Callbacks callbacks, ServiceEnding &ending);
    // Leaves whatever carries the call or what it waits for.
    void letGo();

    QString m_funcode;
    Callbacks m_callbacks;
    Outcome m_outcome = Outcome::Pending;
    QPointer<HttpClient> m_client;
    HttpClient::RequestId m_httpId = 0;
    std::function<void()> m_stopWaiting;
};

using ServiceRequestPtr = std::shared_ptr<ServiceRequest>;
