#pragma once

#include "service/ServiceCallbacks.h"

#include <QJsonObject>
#include <QString>

// The one service operation every screen calls: renews the token first when
// it has expired, then hands the request to the envelope writer.
class HandlerBusiness
{
public:
    static void VantorServiceWithFuncode(const QString &funcode, const QJsonObject &parameters,
                                         ServiceSuccess success, ServiceFailure failure = {},
                                         ServiceComplete complete = {});

    // {"args": {"authCode": system code, "password": Base64 of the password digest}}
    static QJsonObject tokenRequestParameters();
};
