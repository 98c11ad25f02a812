#include "service/TokenRenewal.h"

#include "platform/json/ServiceValue.h"
#include "service/AnswerDecoder.h"
#include "service/BaseHandler.h"
#include "service/TokenRecord.h"

namespace {

const QString kTokenRenewalFuncode = QStringLiteral("100102");

} // namespace

std::shared_ptr<TokenRenewal> TokenRenewal::create(HttpClient *client)
{
    return std::shared_ptr<TokenRenewal>(new TokenRenewal(client));
}

TokenRenewal::TokenRenewal(HttpClient *client) : m_client(client)
{ }

void TokenRenewal::wait(const ServiceRequestPtr &request, const QJsonObject &parameters)
{
    m_waiting.append(Waiter{request, parameters});
    request->waitsFor([weak = weak_from_this(), waiter = request.get()] {
        if (const std::shared_ptr<TokenRenewal> renewal = weak.lock())
            renewal->stopWaiting(waiter);
    });
}

void TokenRenewal::send(const QJsonObject &parameters)
{
    m_id = BaseHandler::send(kTokenRenewalFuncode, parameters,
                             [self = shared_from_this()](const HttpResult &result) { self->renewed(result); });
}

void TokenRenewal::stopWaiting(const ServiceRequest *request)
{
    m_waiting.removeIf([request](const Waiter &waiter) { return waiter.request.get() == request; });
    if (!m_waiting.isEmpty() || m_ended)
        return;
    // Nobody waits for it any more: a call that comes later starts its own.
    m_ended = true;
    if (m_client && m_id)
        m_client->cancel(m_id);
}

void TokenRenewal::renewed(const HttpResult &result)
{
    if (m_ended)
        return;
    m_ended = true;
    const QList<Waiter> waiting = std::exchange(m_waiting, {});

    // No answer: each waiting call ends as the transport failure it met.
    if (!result.ok()) {
        for (const Waiter &waiter : waiting)
            waiter.request->finish(kTokenRenewalFuncode, result);
        return;
    }
    const QJsonValue record = result.json().toObject().value(QStringLiteral("data"));
    // Refused, or answered without a token that could sign anything: the
    // calls were never sent and end here, not with an empty captcha.
    if (!AnswerDecoder::isSuccess(result)
        || ServiceValue::exactText(record.toObject().value(QStringLiteral("token"))).isEmpty()) {
        for (const Waiter &waiter : waiting)
            waiter.request->finishUnsent(result);
        return;
    }
    TokenRecord::store(record);
    for (const Waiter &waiter : waiting)
        BaseHandler::dispatch(waiter.request, waiter.parameters);
}
