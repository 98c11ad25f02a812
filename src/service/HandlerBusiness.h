#pragma once

#include "service/ServiceCallbacks.h"
#include "service/ServiceRequest.h"

#include <QJsonObject>
#include <QString>

// The one service operation every screen calls: renews the token first when
// it has expired (one renewal at a time, which every call that finds no
// valid token waits for), then hands the request to the envelope writer. A
// token request (100102) is itself that renewal: it joins the one under way
// and ends with its answer, so one 100102 is on its way at a time.
class HandlerBusiness
{
public:
    // success gets the answer's `data` as parsed JSON, whatever the model table says.
    static void VantorServiceWithFuncode(const QString &funcode, const QJsonObject &parameters, ServiceSuccess success,
                                         ServiceFailure failure = {}, ServiceComplete complete = {});
    // The same, as a call its starter can end on its own (screens start
    // theirs through their request scope).
    static ServiceRequestPtr start(const QString &funcode, const QJsonObject &parameters,
                                   ServiceRequest::Callbacks callbacks);

    // {"args": {"authCode": system code, "password": Base64 of the password digest}}
    static QJsonObject tokenRequestParameters();

private:
    // Sends the call now, or once the token is renewed when it has expired;
    // a token request goes as the renewal, or joins the one under way.
    static void carry(const ServiceRequestPtr &request, const QJsonObject &parameters);
};
