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

QString TokenRenewal::funcode()
{
    return kTokenRenewalFuncode;
}

void TokenRenewal::wait(const ServiceRequestPtr &request, const QJsonObject &parameters)
{
    add(request, parameters, false);
}

void TokenRenewal::join(const ServiceRequestPtr &request)
{
    add(request, {}, true);
}

void TokenRenewal::add(const ServiceRequestPtr &request, const QJsonObject &parameters, bool takesTheAnswer)
{
    m_waiting.append(Waiter{request, parameters, takesTheAnswer});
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
    // calls were never sent and end here, not with an empty captcha. Only a
    // record with a token is stored, so a valid one is never overwritten.
    const bool renewed = AnswerDecoder::isSuccess(result)
                         && !ServiceValue::exactText(record.toObject().value(QStringLiteral("token"))).isEmpty();
    if (renewed)
        TokenRecord::store(record);
    // The token requests asked for this very answer, whatever it says.
    for (const Waiter &waiter : waiting)
        if (waiter.takesTheAnswer)
            waiter.request->finish(kTokenRenewalFuncode, result);
    for (const Waiter &waiter : waiting) {
        if (waiter.takesTheAnswer)
            continue;
        if (renewed)
            BaseHandler::dispatch(waiter.request, waiter.parameters);
        else
            waiter.request->finishUnsent(result);
    }
}
