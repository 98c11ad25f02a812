#pragma once

#include "platform/net/HttpResult.h"
#include "service/ServiceCallbacks.h"
#include "service/ServiceRequest.h"

#include <QJsonObject>
#include <QString>

// The envelope writer and the answer decoder.
class BaseHandler
{
public:
    static void VantorServiceWithFuncode(const QString &funcode, const QJsonObject &parameters,
                                         ServiceSuccess success, ServiceFailure failure = {},
                                         ServiceComplete complete = {});
    // The same, as a call its starter can end on its own.
    static ServiceRequestPtr start(const QString &funcode, const QJsonObject &parameters,
                                   ServiceRequest::Callbacks callbacks);
    // Posts request's envelope now. A fuzzy-matching search ends the earlier
    // fuzzy-matching searches still in flight: they are superseded.
    static void dispatch(const ServiceRequestPtr &request, const QJsonObject &parameters);

    // DES (ECB, PKCS#7) of the text's UTF-8 bytes under key, as Base64.
    static QString _getEncrpytedString(const QString &plain, const QString &key);

    // The request object for funcode: the caller's keys, `funcode`, and unless
    // this is the token request, `sign` and `captcha`.
    static QJsonObject envelope(const QString &funcode, const QJsonObject &parameters);
    // `sign` for a token and a millisecond text.
    static QString signature(const QString &token, const QString &msText);

    // Builds the envelope and posts it; the raw result goes to handler.
    static HttpClient::RequestId send(const QString &funcode, const QJsonObject &parameters,
                                      std::function<void(const HttpResult &)> handler);
    // Whether decode would call success for this result.
    static bool isSuccess(const HttpResult &result);

    // Runs the callbacks the result calls for and says which ran.
    static ServiceRequest::Outcome decode(const QString &funcode, const HttpResult &result,
                                          const ServiceSuccess &success, const ServiceFailure &failure,
                                          const ServiceComplete &complete);

    static const QString &transportFailureMessage();
};
