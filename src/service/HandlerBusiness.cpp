#include "service/HandlerBusiness.h"

#include "core/Security.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/json/ServiceValue.h"
#include "service/AnswerDecoder.h"
#include "service/BaseHandler.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"

#include <QList>
#include <QPointer>
#include <memory>

namespace {

const QString kTokenRenewalFuncode = QStringLiteral("100102");

struct RenewalWaiter
{
    ServiceRequestPtr request;
    QJsonObject parameters;
};

// A token renewal and the calls that go out once it is in.
struct Renewal
{
    QPointer<HttpClient> client;
    HttpClient::RequestId id = 0;
    QList<RenewalWaiter> waiting;
    bool ended = false;
};

std::shared_ptr<Renewal> &renewalUnderWay()
{
    static std::shared_ptr<Renewal> renewal;
    return renewal;
}

void endRenewal(const std::shared_ptr<Renewal> &renewal)
{
    renewal->ended = true;
    if (renewalUnderWay() == renewal)
        renewalUnderWay().reset();
}

void stopWaiting(const std::shared_ptr<Renewal> &renewal, const ServiceRequest *waiter)
{
    renewal->waiting.removeIf([waiter](const RenewalWaiter &entry) { return entry.request.get() == waiter; });
    if (!renewal->waiting.isEmpty() || renewal->ended)
        return;
    // Nobody waits for it any more: a call that comes later starts its own.
    endRenewal(renewal);
    if (renewal->client && renewal->id)
        renewal->client->cancel(renewal->id);
}

void renewed(const std::shared_ptr<Renewal> &renewal, const HttpResult &result)
{
    if (renewal->ended)
        return;
    endRenewal(renewal);
    const QList<RenewalWaiter> waiting = std::exchange(renewal->waiting, {});

    // A failed renewal ends every waiting call: each one's callbacks get the
    // renewal's outcome as the decoder reports it, never success.
    if (!AnswerDecoder::isSuccess(result)) {
        for (const RenewalWaiter &waiter : waiting)
            waiter.request->finish(kTokenRenewalFuncode, result);
        return;
    }
    const QJsonValue record = result.json().toObject().value(QStringLiteral("data"));
    // An answer without a token cannot sign anything: the calls end here
    // rather than going out with an empty captcha.
    if (ServiceValue::text(record.toObject().value(QStringLiteral("token"))).isEmpty()) {
        for (const RenewalWaiter &waiter : waiting)
            waiter.request->finishQuietly(ServiceRequest::Outcome::Quiet);
        return;
    }
    TokenRecord::store(record);
    for (const RenewalWaiter &waiter : waiting)
        BaseHandler::dispatch(waiter.request, waiter.parameters);
}

} // namespace

QJsonObject HandlerBusiness::tokenRequestParameters()
{
    const AppConfig &config = AppConfig::instance();
    const QString digest = Security::passwordDigest(config.string(QStringLiteral("tokenPassword")));
    return QJsonObject{{QStringLiteral("args"),
                        QJsonObject{{QStringLiteral("authCode"), config.string(QStringLiteral("systemCode"))},
                                    {QStringLiteral("password"), QString::fromLatin1(digest.toUtf8().toBase64())}}}};
}

void HandlerBusiness::VantorServiceWithFuncode(const QString &funcode, const QJsonObject &parameters,
                                               ServiceSuccess success, ServiceFailure failure, ServiceComplete complete)
{
    // Its callers read the answer's JSON themselves, whatever the model table names.
    start(funcode, parameters, {std::move(success), std::move(failure), std::move(complete), {}, ServiceData::Json});
}

ServiceRequestPtr HandlerBusiness::start(const QString &funcode, const QJsonObject &parameters,
                                         ServiceRequest::Callbacks callbacks)
{
    ServiceRequestPtr request = ServiceRequest::create(funcode, std::move(callbacks));
    // At launch the call waits for the first frame; one ended meanwhile never goes out.
    LaunchGate::shared().whenOpen([request, parameters] {
        if (!request->isFinished())
            carry(request, parameters);
    });
    return request;
}

void HandlerBusiness::carry(const ServiceRequestPtr &request, const QJsonObject &parameters)
{
    if (!TokenRecord::storedIsExpired()) {
        BaseHandler::dispatch(request, parameters);
        return;
    }

    // One renewal at a time: a call that finds no valid token waits for the
    // renewal under way on the client in use, or starts it.
    HttpClient *client = VantorAPIClient::sharedClient().httpClient();
    std::shared_ptr<Renewal> renewal = renewalUnderWay();
    const bool starts = !renewal || renewal->client != client;
    if (starts) {
        renewal = std::make_shared<Renewal>();
        renewal->client = client;
        renewalUnderWay() = renewal;
    }
    renewal->waiting.append(RenewalWaiter{request, parameters});
    request->waitsFor([weak = std::weak_ptr<Renewal>(renewal), waiter = request.get()] {
        if (const std::shared_ptr<Renewal> awaited = weak.lock())
            stopWaiting(awaited, waiter);
    });
    if (starts)
        renewal->id = BaseHandler::send(kTokenRenewalFuncode, tokenRequestParameters(),
                                        [renewal](const HttpResult &result) { renewed(renewal, result); });
}
