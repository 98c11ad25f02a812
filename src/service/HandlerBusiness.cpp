#include "service/HandlerBusiness.h"

#include "core/Security.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/LaunchGate.h"
#include "service/BaseHandler.h"
#include "service/TokenRecord.h"
#include "service/TokenRenewal.h"
#include "service/VantorAPIClient.h"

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
    // A token request is a renewal itself, whether the token has expired or not.
    const bool asksForToken = request->funcode() == TokenRenewal::funcode();
    if (!asksForToken && !TokenRecord::storedIsExpired()) {
        BaseHandler::dispatch(request, parameters);
        return;
    }

    // One renewal at a time on the client in use: a call that finds no valid
    // token waits for the one under way, or starts it; a token request joins
    // it and takes its answer, or starts it with its own parameters.
    VantorAPIClient &service = VantorAPIClient::sharedClient();
    std::shared_ptr<TokenRenewal> renewal = service.renewalUnderWay();
    const bool starts = !renewal;
    if (starts) {
        renewal = TokenRenewal::create(service.httpClient());
        service.setRenewalUnderWay(renewal);
    }
    if (asksForToken)
        renewal->join(request);
    else
        renewal->wait(request, parameters);
    if (starts)
        renewal->send(asksForToken ? parameters : tokenRequestParameters());
}
