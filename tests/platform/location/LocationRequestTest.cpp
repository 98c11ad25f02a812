#include "platform/foundation/Clock.h"
#include "platform/location/FixedLocationSource.h"
#include "platform/location/GeoDistance.h"
#include "platform/location/LocationRequest.h"
#include "support/EventLoopWaits.h"
#include "support/FakeLocationSource.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Outcome
{
    int fixes = 0;
    int failures = 0;
    QGeoCoordinate coordinate;
    std::optional<LocationSource::Failure> failure;
};

void startRecording(LocationRequest &request, Outcome &outcome)
{
    request.start(
        [&outcome](const QGeoCoordinate &c) {
            ++outcome.fixes;
            outcome.coordinate = c;
        },
        [&outcome](LocationSource::Failure f) {
            ++outcome.failures;
            outcome.failure = f;
        });
}

const QGeoCoordinate hospital(30.2741, 120.1551);

} // namespace

TEST(LocationRequestTest, OneFixOrOneFailureThenTheSourceStops)
{
    TestEnvironment env;
    struct Case
    {
        const char *name;
        std::function<void(FakeLocationSource &)> act;
        int fixes;
        std::optional<LocationSource::Failure> failure;
    };
    const Case cases[] = {
        {"first position wins, later ones are ignored",
         [](FakeLocationSource &s) {
             s.deliver(hospital);
             s.deliver(QGeoCoordinate(0, 0));
         },
         1, std::nullopt},
        {"refused", [](FakeLocationSource &s) { s.fail(LocationSource::Failure::Refused); }, 0,
         LocationSource::Failure::Refused},
        {"nothing within the time-out", [](FakeLocationSource &) { Clock::advanceMSecs(10000); }, 0,
         LocationSource::Failure::TimedOut},
        {"a position just before the time-out",
         [](FakeLocationSource &s) {
             Clock::advanceMSecs(9999);
             s.deliver(hospital);
             Clock::advanceMSecs(5000);
         },
         1, std::nullopt},
    };
    for (const Case &c : cases) {
        FakeLocationSource source;
        LocationRequest request(&source);
        request.setTimeoutMSecs(10000);
        Outcome outcome;
        startRecording(request, outcome);
        EXPECT_TRUE(source.isRunning()) << c.name;
        c.act(source);
        EXPECT_EQ(outcome.fixes, c.fixes) << c.name;
        EXPECT_EQ(outcome.failures, c.failure ? 1 : 0) << c.name;
        EXPECT_EQ(outcome.failure, c.failure) << c.name;
        EXPECT_FALSE(source.isRunning()) << c.name;
        EXPECT_FALSE(request.isPending()) << c.name;
        if (c.fixes) {
            EXPECT_EQ(outcome.coordinate, hospital) << c.name;
        }
    }
}

TEST(LocationRequestTest, CancelledOrDestroyedRequestReportsNothing)
{
    TestEnvironment env;
    FakeLocationSource source;
    Outcome outcome;
    {
        LocationRequest request(&source);
        startRecording(request, outcome);
        request.cancel();
        EXPECT_FALSE(source.isRunning());
        startRecording(request, outcome);
    }
    EXPECT_FALSE(source.isRunning());
    source.deliver(hospital);
    Clock::advanceMSecs(60000);
    EXPECT_EQ(outcome.fixes + outcome.failures, 0);
}

TEST(LocationRequestTest, FixedPositionFromTheEnvironmentAndNoSourceIsAFailure)
{
    TestEnvironment env;
    EXPECT_EQ(FixedLocationSource::parse(QStringLiteral(" 30.2741, 120.1551 ")), hospital);
    for (const char *bad : {"", "30.2", "north,east", "91,0", "30,181", "1,2,3"})
        EXPECT_FALSE(FixedLocationSource::parse(QString::fromLatin1(bad)).isValid()) << bad;

    qputenv(FixedLocationSource::environmentVariable(), "30.2741,120.1551");
    auto source = LocationRequest::createDefaultSource();
    qunsetenv(FixedLocationSource::environmentVariable());
    LocationRequest request(source.get());
    Outcome outcome;
    startRecording(request, outcome);
    EXPECT_EQ(outcome.fixes, 0); // delivered later, on the event loop
    EXPECT_TRUE(EventLoopWaits::waitUntil([&] { return outcome.fixes == 1; }));
    EXPECT_EQ(outcome.coordinate, hospital);

    LocationRequest none(nullptr);
    Outcome missing;
    startRecording(none, missing);
    EXPECT_EQ(missing.failure, LocationSource::Failure::Unavailable);
}

TEST(GeoDistanceTest, MetresBetweenPositions)
{
    const struct
    {
        QGeoCoordinate from;
        QGeoCoordinate to;
        double metres;
        double tolerance;
    } cases[] = {
        {hospital, hospital, 0.0, 1e-6},
        {QGeoCoordinate(0, 0), QGeoCoordinate(0, 1), 111195.0, 200.0}, // one degree on the equator
        {hospital, hospital.atDistanceAndAzimuth(499.9, 45), 499.9, 0.05},
        {hospital, QGeoCoordinate(), -1.0, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(GeoDistance::metres(c.from, c.to), c.metres, c.tolerance);
}
