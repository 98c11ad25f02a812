/*
 * Wires each ServiceTest to the fake HTTP client and starts requests whose callbacks write into a
 * Calls log. SetUp installs the fake on the shared API client and TearDown removes it, so every
 * request between them reaches the fake.
 */
#include "ServiceTestFixture.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/Clock.h"
#include "service/HandlerBusiness.h"
#include "service/VantorAPIClient.h"

void ServiceTest::SetUp()
{
    VantorAPIClient::sharedClient().setHttpClient(&http);
}

void ServiceTest::TearDown()
{
    VantorAPIClient::sharedClient().setHttpClient(nullptr);
}

void ServiceTest::storeValidToken(const QString &token)
{
    TestEnvironment::storeValidToken(token);
}

// The lambdas hold calls by reference, so the Calls object must outlive the request. With
// withFailure or withComplete false, that callback stays empty.
ServiceRequestPtr ServiceTest::call(const QString &funcode, const QJsonObject &parameters, Calls &calls,
                                    bool withFailure, bool withComplete)
{
    ServiceFailure failure;
    if (withFailure)
        failure = [&calls](const QJsonValue &code, const QString &message) {
            calls.order << QStringLiteral("failure");
            calls.failureCode = code;
            calls.message = message;
            calls.done = true;
        };
    ServiceComplete complete;
    if (withComplete)
        complete = [&calls] {
            calls.order << QStringLiteral("complete");
            calls.done = true;
        };
    ServiceSuccess success = [&calls](const QVariant &data, const QString &message) {
        calls.order << QStringLiteral("success");
        calls.data = data;
        calls.message = message;
        calls.done = true;
    };
    // The ending callback records only the outcome, leaving the order log to the other three.
    const auto ended = [&calls](const ServiceEnding &ending) { calls.ended = ending.outcome; };
    return HandlerBusiness::start(funcode, parameters, {success, failure, complete, ended});
}
