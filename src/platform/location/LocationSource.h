#pragma once

#include "platform/location/GeoCoordinate.h"

#include <functional>

// Positions of the device, on the main thread. Implementations: the platform's
// positioning source, a fixed position for the demo, and fakes in tests.
class LocationSource
{
public:
    enum class Failure { Unavailable, Refused, TimedOut };
    using UpdateHandler = std::function<void(const GeoCoordinate &coordinate)>;
    using FailureHandler = std::function<void(Failure failure)>;

    virtual ~LocationSource() = default;

    // Updates follow until stop(); a source that cannot locate reports a
    // failure instead (possibly at once, before start returns).
    virtual void start(UpdateHandler onUpdate, FailureHandler onFailure) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // False when the device's location services are off or the app may not use them.
    virtual bool servicesEnabled() const { return true; }

    // Metres between two positions in this source's coordinate system; -1
    // when either is invalid. Every source of the app reckons with
    // GeoDistance::metres; none is written here, so the positioning library,
    // which shares only this header with the app, compiles none of it.
    virtual double distanceMetres(const GeoCoordinate &from, const GeoCoordinate &to) const = 0;
};
