#pragma once

#include "service/BaseHandler.h"

// Search requests that go straight to the envelope writer, past the token gate.
class SearchBusiness : public BaseHandler
{
public:
    using Failed = std::function<void(const QJsonValue &code, const QString &messageOut)>;

    // 300104; success gets a SearchResult built again from the data it receives.
    static void callSearchWithParameters(const QJsonObject &parameters, ServiceSuccess success, Failed failed = {});
    // Cancels every queued request, then 300103; success gets the `result` of each element.
    static void fuzzyMatchingWithParameters(const QJsonObject &parameters, ServiceSuccess success,
                                            Failed failed = {});
};
