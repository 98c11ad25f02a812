#pragma once

#include "service/ServiceCallbacks.h"

#include <QJsonObject>
#include <QString>
#include <functional>

// Search requests that go straight to the envelope writer, past the token gate.
class SearchBusiness
{
public:
    using Failed = std::function<void(const QJsonValue &code, const QString &messageOut)>;

    // 300104; success gets the answer's data as a SearchResult (invalid when it is none).
    static void callSearchWithParameters(const QJsonObject &parameters, ServiceSuccess success, Failed failed = {});
    // 300103, ending the earlier 300103 searches still in flight; success gets the `result` of each element.
    static void fuzzyMatchingWithParameters(const QJsonObject &parameters, ServiceSuccess success, Failed failed = {});

private:
    static void dispatch(const QString &funcode, const QJsonObject &parameters, ServiceSuccess success);
};
