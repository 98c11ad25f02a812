#include "service/HandlerBusiness.h"

#include "common/Security.h"
#include "platform/foundation/AppConfig.h"
#include "service/BaseHandler.h"
#include "service/TokenRecord.h"
#include "service/VantorAPIClient.h"

namespace {

const QString kCancelsQueue = QStringLiteral("300103");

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
                                               ServiceSuccess success, ServiceFailure failure,
                                               ServiceComplete complete)
{
    if (!TokenRecord::storedIsExpired()) {
        if (funcode == kCancelsQueue)
            VantorAPIClient::sharedClient().cancelAllOperations();
        BaseHandler::VantorServiceWithFuncode(funcode, parameters, std::move(success), std::move(failure),
                                              std::move(complete));
        return;
    }

    // Renew first. A failed renewal ends the caller's request: its callbacks
    // get the renewal's outcome as the decoder reports it, never success.
    BaseHandler::send(QStringLiteral("100102"), tokenRequestParameters(),
                      [funcode, parameters, success, failure, complete](const HttpResult &result) {
                          if (!BaseHandler::isSuccess(result)) {
                              BaseHandler::decode(QStringLiteral("100102"), result, {}, failure, complete);
                              return;
                          }
                          TokenRecord::store(result.json.toObject().value(QStringLiteral("data")));
                          if (funcode == kCancelsQueue)
                              VantorAPIClient::sharedClient().cancelAllOperations();
                          BaseHandler::VantorServiceWithFuncode(funcode, parameters, success, failure, complete);
                      });
}
