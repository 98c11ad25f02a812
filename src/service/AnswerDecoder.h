#pragma once

#include "platform/net/HttpResult.h"
#include "service/ServiceCallbacks.h"

#include <QString>

// Reads a service answer: its code, message and data, the data decoded into
// the model the model table names for the function code, or handed over as
// its JSON value for any other code.
class AnswerDecoder
{
public:
    // Runs the callbacks the result calls for and says which ran.
    static ServiceOutcome decode(const QString &funcode, const HttpResult &result, const ServiceSuccess &success,
                                 const ServiceFailure &failure, const ServiceComplete &complete,
                                 ServiceData data = ServiceData::Model);
    // Whether decode would call success for this result.
    static bool isSuccess(const HttpResult &result);

    static const QString &transportFailureMessage();
};
