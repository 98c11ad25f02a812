#pragma once

#include "service/ServiceCallbacks.h"
#include "service/ServiceRequest.h"
#include "support/EventLoopWaits.h"
#include "support/FakeHttpClient.h"
#include "support/TestEnvironment.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// A service client over the fake HTTP client, with a call log that records
// the order of the callbacks.
class ServiceTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A token record that is valid at the fixed test clock.
    void storeValidToken(const QString &token = QStringLiteral("T0KEN"));

    struct Calls
    {
        QStringList order; // "complete", "success", "failure"
        QVariant data;
        QString message;
        QJsonValue failureCode;
        ServiceOutcome ended = ServiceOutcome::Pending;
        bool done = false;
    };
    // Through the token gate; the call can be ended on its own.
    ServiceRequestPtr call(const QString &funcode, const QJsonObject &parameters, Calls &calls, bool withFailure = true,
                           bool withComplete = true);
    // Whether the call ended in time; callers check what it recorded.
    bool waitFor(const Calls &calls, int ms = 2000)
    {
        return QTest::qWaitFor([&] { return calls.done; }, ms);
    }
    // Until every answered request has been delivered and nothing follows.
    void settle()
    {
        EventLoopWaits::waitUntil([this] { return http.pending() == 0; }, 2000);
    }

    TestEnvironment env;
    FakeHttpClient http;
};
