#pragma once

#include "platform/net/HttpClient.h"
#include "service/ServiceRequest.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <memory>

// One token renewal sent through one HTTP client and the calls waiting for
// it: they go out with its token once it is in, or end when it could not be
// had. A token request of anyone's joins it and ends with its answer, so one
// 100102 is on its way at a time. A call that stops waiting leaves it to the
// others; with nobody left waiting it is cancelled.
class TokenRenewal : public std::enable_shared_from_this<TokenRenewal>
{
public:
    static std::shared_ptr<TokenRenewal> create(HttpClient *client);

    // Whether a call may still wait for it: not ended, and its client is there.
    bool isUnderWay() const { return !m_ended && m_client; }

    static QString funcode();

    // request goes out with parameters once the token is in.
    void wait(const ServiceRequestPtr &request, const QJsonObject &parameters);
    // request, a token request itself, ends with the renewal's own answer.
    void join(const ServiceRequestPtr &request);
    // Sends the token request with parameters.
    void send(const QJsonObject &parameters);

private:
    explicit TokenRenewal(HttpClient *client);
    void add(const ServiceRequestPtr &request, const QJsonObject &parameters, bool takesTheAnswer);
    void stopWaiting(const ServiceRequest *request);
    void renewed(const HttpResult &result);

    struct Waiter
    {
        ServiceRequestPtr request;
        QJsonObject parameters;
        bool takesTheAnswer = false; // a token request: ends with the answer, goes nowhere
    };

    QPointer<HttpClient> m_client;
    HttpClient::RequestId m_id = 0;
    QList<Waiter> m_waiting;
    bool m_ended = false;
};
