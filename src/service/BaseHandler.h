#pragma once

#include "platform/net/HttpResult.h"
#include "service/ServiceCallbacks.h"

#include <QJsonObject>
#include <QString>

// The envelope writer and the answer decoder.
class BaseHandler
{
public:
    static void VantorServiceWithFuncode(const QString &funcode, const QJsonObject &parameters,
                                         ServiceSuccess success, ServiceFailure failure = {},
                                         ServiceComplete complete = {});

    // DES (ECB, PKCS#7) of the text's UTF-8 bytes under key, as Base64.
    static QString _getEncrpytedString(const QString &plain, const QString &key);

    // The request object for funcode: the caller's keys, `funcode`, and unless
    // this is the token request, `sign` and `captcha`.
    static QJsonObject envelope(const QString &funcode, const QJsonObject &parameters);
    // `sign` for a token and a millisecond text.
    static QString signature(const QString &token, const QString &msText);

    // Builds the envelope and posts it; the raw result goes to handler.
    static void send(const QString &funcode, const QJsonObject &parameters,
                     std::function<void(const HttpResult &)> handler);
    // Whether decode would call success for this result.
    static bool isSuccess(const HttpResult &result);

    static void decode(const QString &funcode, const HttpResult &result, const ServiceSuccess &success,
                       const ServiceFailure &failure, const ServiceComplete &complete);

    static const QString &transportFailureMessage();
};
