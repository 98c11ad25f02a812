#pragma once

#include "platform/net/HttpClient.h"
#include "service/ServiceRequest.h"

#include <QJsonObject>
#include <QString>
#include <functional>

// The envelope writer: signs a request and posts it. Calls come in through
// HandlerBusiness, which renews the token first; answers are read by AnswerDecoder.
class BaseHandler
{
public:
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
};
