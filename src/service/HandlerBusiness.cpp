#include "service/HandlerBusiness.h"

#include "core/Security.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/LaunchGate.h"
#include "platform/json/ServiceValue.h"
#include "service/AnswerDecoder.h"
#include "service/BaseHandler.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"

namespace {

const QString kTokenRenewalFuncode = QStringLiteral("100102");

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
    start(funcode, parameters, {std::move(success), std::move(failure), std::move(complete), {}});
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

    // Renew first. A failed renewal ends the caller's request: its callbacks
    // get the renewal's outcome as the decoder reports it, never success.
    HttpClient *client = VantorAPIClient::sharedClient().httpClient();
    const HttpClient::RequestId id = BaseHandler::send(
        kTokenRenewalFuncode, tokenRequestParameters(), [request, parameters](const HttpResult &result) {
            if (request->isFinished())
                return;
            if (!AnswerDecoder::isSuccess(result)) {
                request->finish(kTokenRenewalFuncode, result);
                return;
            }
            const QJsonValue record = result.json().toObject().value(QStringLiteral("data"));
            // An answer without a token cannot sign anything: the call ends
            // here rather than going out with an empty captcha.
            if (ServiceValue::text(record.toObject().value(QStringLiteral("token"))).isEmpty()) {
                request->finishQuietly(ServiceRequest::Outcome::Quiet);
                return;
            }
            TokenRecord::store(record);
            BaseHandler::dispatch(request, parameters);
        });
    request->carriedBy(client, id);
}
