/*
 * Tests LocationRequest, which starts a LocationSource and reports one fix or one failure, then
 * stops the source. It also tests the pieces it relies on: GeoCoordinate validity, GeoDistance
 * metres and how the default source is chosen. A FakeLocationSource and Clock::advanceMSecs drive
 * positions and the time-out without waiting. Only the fixed-position case runs the event loop,
 * because that source delivers later. Distances are checked against QGeoCoordinate's own, at short
 * range, across the date line and near the poles.
 */
#include "platform/foundation/Clock.h"
#include "platform/location/FixedLocationSource.h"
#include "platform/location/GeoDistance.h"
#include "platform/location/LocationRequest.h"
#include "platform/location/PositioningLoader.h"
#include "support/EventLoopWaits.h"
#include "support/FakeLocationSource.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QGeoCoordinate>
#include <QGeoPositionInfoSource>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Records every callback so a test can count them and see the last coordinate or failure received.
struct Outcome
{
    int fixes = 0;
    int failures = 0;
    GeoCoordinate coordinate;
    std::optional<LocationSource::Failure> failure;
};

// The callbacks hold the outcome by reference, so the outcome must outlive every moment the
// request could still call them.
void startRecording(LocationRequest &request, Outcome &outcome)
{
    request.start(
        [&outcome](const GeoCoordinate &c) {
            ++outcome.fixes;
            outcome.coordinate = c;
        },
        [&outcome](LocationSource::Failure f) {
            ++outcome.failures;
            outcome.failure = f;
        });
}

// The expected fix in most cases; it is compared exactly, so a delivered position must arrive
// unchanged.
const GeoCoordinate hospital(30.2741, 120.1551);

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
             s.deliver(GeoCoordinate(0, 0));
         },
         1, std::nullopt},
        {"refused", [](FakeLocationSource &s) { s.fail(LocationSource::Failure::Refused); }, 0,
         LocationSource::Failure::Refused},
        {"nothing within the time-out", [](FakeLocationSource &) { Clock::advanceMSecs(10000); }, 0,
         LocationSource::Failure::TimedOut},
        {"a position just before the time-out",
         [](FakeLocationSource &s) {
             // 9,999 ms is one short of the 10,000 ms time-out. The later 5,000 ms shows that a
             // delivered fix stops the timer, with no TimedOut failure added.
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
        // Whatever the case, at most one callback fires, and afterwards both the source and the
        // request are idle.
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
        // This second start is never cancelled: leaving the scope destroys the request while it
        // runs, and that alone must stop the source.
        startRecording(request, outcome);
    }
    EXPECT_FALSE(source.isRunning());
    // Neither a late position nor 60 s past any time-out may reach the callbacks after the request
    // is gone.
    source.deliver(hospital);
    Clock::advanceMSecs(60000);
    EXPECT_EQ(outcome.fixes + outcome.failures, 0);
}

TEST(LocationRequestTest, FixedPositionFromTheEnvironmentAndNoSourceIsAFailure)
{
    TestEnvironment env;
    EXPECT_EQ(FixedLocationSource::parse(QStringLiteral(" 30.2741, 120.1551 ")), hospital);
    // Rejected in turn: empty, one number, non-numbers, latitude 91, longitude 181 and three
    // parts.
    for (const char *bad : {"", "30.2", "north,east", "91,0", "30,181", "1,2,3"})
        EXPECT_FALSE(FixedLocationSource::parse(QString::fromLatin1(bad)).isValid()) << bad;

    qputenv(FixedLocationSource::environmentVariable(), "30.2741,120.1551");
    auto source = LocationRequest::createDefaultSource();
    // The variable is cleared right after createDefaultSource, so the request below depends only
    // on what was read while the source was made.
    qunsetenv(FixedLocationSource::environmentVariable());
    LocationRequest request(source.get());
    Outcome outcome;
    startRecording(request, outcome);
    EXPECT_EQ(outcome.fixes, 0); // delivered later, on the event loop
    // waitUntil runs the event loop until the deferred fix arrives.
    EXPECT_TRUE(EventLoopWaits::waitUntil([&] { return outcome.fixes == 1; }));
    EXPECT_EQ(outcome.coordinate, hospital);

    // A request with no source still answers, through the failure callback, with Unavailable.
    LocationRequest none(nullptr);
    Outcome missing;
    startRecording(none, missing);
    EXPECT_EQ(missing.failure, LocationSource::Failure::Unavailable);
}

// Converts the platform's coordinate to the app's own, so platform-built points can be fed to
// GeoDistance.
GeoCoordinate ours(const QGeoCoordinate &position)
{
    return GeoCoordinate(position.latitude(), position.longitude());
}

TEST(GeoDistanceTest, MetresBetweenPositions)
{
    const QGeoCoordinate platformHospital(30.2741, 120.1551);
    const struct
    {
        GeoCoordinate from;
        GeoCoordinate to;
        double metres;
        double tolerance;
    } cases[] = {
        {hospital, hospital, 0.0, 1e-6},
        {GeoCoordinate(0, 0), GeoCoordinate(0, 1), 111195.0, 200.0}, // one degree on the equator
        {hospital, ours(platformHospital.atDistanceAndAzimuth(499.9, 45)), 499.9, 0.05},
        {hospital, GeoCoordinate(), -1.0, 0.0},
    };
    // The 499.9 m case asks the platform for a point 499.9 m away on bearing 45 and expects the
    // app's rule to give that distance back within 5 cm. An invalid end gives -1 rather than a
    // distance.
    for (const auto &c : cases)
        EXPECT_NEAR(GeoDistance::metres(c.from, c.to), c.metres, c.tolerance);
}

// The app reckons distances itself, so it needs no positioning library for
// them: the same metres as the platform's, near and far, across the date line
// and the poles.
TEST(GeoDistanceTest, TheSameMetresAsThePlatformsPositioning)
{
    const QGeoCoordinate pairs[][2] = {
        {{30.2741, 120.1551}, {30.2783, 120.1623}},
        {{30.2741, 120.1551}, {30.2741, 120.1552}},
        {{39.9042, 116.4074}, {31.2304, 121.4737}},
        {{-33.8688, 151.2093}, {51.5074, -0.1278}},
        {{0, 179.9}, {0, -179.9}},
        {{89.9, 0}, {-89.9, 180}},
        {{90, 0}, {-90, 0}},
    };
    for (const auto &pair : pairs) {
        const double platform = pair[0].distanceTo(pair[1]);
        // The tolerance is one part in 10^12 of the platform's distance plus an absolute 1e-9 m.
        EXPECT_NEAR(GeoDistance::metres(ours(pair[0]), ours(pair[1])), platform, platform * 1e-12 + 1e-9)
            << pair[0].toString().toStdString() << " to " << pair[1].toString().toStdString();
    }
}

TEST(GeoCoordinateTest, OutOfRangeOrMissingNumbersAreInvalid)
{
    const struct
    {
        double latitude;
        double longitude;
        bool valid;
    } cases[] = {
        {30.2741, 120.1551, true}, {90, 180, true},     {-90, -180, true},  {90.0001, 0, false},
        {0, -180.0001, false},     {qQNaN(), 0, false}, {0, qInf(), false},
    };
    for (const auto &c : cases) {
        const GeoCoordinate position(c.latitude, c.longitude);
        EXPECT_EQ(position.isValid(), c.valid) << c.latitude << "," << c.longitude;
        // Validity must match QGeoCoordinate's for the same numbers, including the ±90 and ±180
        // edges, which are valid.
        EXPECT_EQ(position.isValid(), QGeoCoordinate(c.latitude, c.longitude).isValid())
            << c.latitude << "," << c.longitude;
        if (!c.valid) {
            EXPECT_EQ(position, GeoCoordinate()) << "every invalid position is the same";
        }
    }
    EXPECT_NE(hospital, GeoCoordinate());
    // Comparison is exact: a change of 0.0001 in longitude makes two positions unequal.
    EXPECT_NE(hospital, GeoCoordinate(30.2741, 120.1552));
}

// Without a fixed position the default source is the platform's positioning,
// from the library opened for it: it tells whether the platform has any.
TEST(LocationRequestTest, WithoutAFixedPositionThePlatformsPositioningIsOpened)
{
    TestEnvironment env;
    qunsetenv(FixedLocationSource::environmentVariable());
    const std::unique_ptr<LocationSource> source = LocationRequest::createDefaultSource();
    ASSERT_TRUE(source);
    EXPECT_TRUE(PositioningLoader::isLoaded());
    // servicesEnabled must agree with whether the platform lists any position source.
    EXPECT_EQ(source->servicesEnabled(), !QGeoPositionInfoSource::availableSources().isEmpty());
    EXPECT_FALSE(source->isRunning());
}

// Every source reckons metres by the app's one rule: the platform's, whose
// library is handed the rule instead of compiling its own, and the fixed one.
TEST(LocationRequestTest, EverySourceReckonsDistancesByTheAppsRule)
{
    TestEnvironment env;
    qunsetenv(FixedLocationSource::environmentVariable());
    std::unique_ptr<LocationSource> platform = LocationRequest::createDefaultSource();
    ASSERT_TRUE(platform);
    const FixedLocationSource fixed(GeoCoordinate(30.2741, 120.1552));
    const GeoCoordinate hangzhou(30.2741, 120.1552);
    const GeoCoordinate shanghai(31.2304, 121.4737);
    // Both sources are called through the LocationSource interface, as the app calls them.
    for (const LocationSource *source :
         {static_cast<const LocationSource *>(platform.get()), static_cast<const LocationSource *>(&fixed)}) {
        EXPECT_DOUBLE_EQ(source->distanceMetres(hangzhou, shanghai), GeoDistance::metres(hangzhou, shanghai));
        EXPECT_EQ(source->distanceMetres(hangzhou, hangzhou), 0.0);
        // An invalid end gives -1 from every source, the same as GeoDistance.
        EXPECT_EQ(source->distanceMetres(GeoCoordinate(), shanghai), -1.0);
    }
}
