#pragma once

#include "platform/location/GeoDistance.h"
#include "platform/location/LocationSource.h"

#include <optional>

// A location source the test drives: it records start and stop, and delivers
// the positions and failures the test hands it.
class FakeLocationSource : public LocationSource
{
public:
    void start(UpdateHandler onUpdate, FailureHandler onFailure) override
    {
        ++starts;
        m_running = true;
        m_onUpdate = std::move(onUpdate);
        m_onFailure = std::move(onFailure);
    }
    void stop() override
    {
        ++stops;
        m_running = false;
    }
    bool isRunning() const override { return m_running; }
    bool servicesEnabled() const override { return enabled; }
    // The distance the test sets, whatever the positions; the real one when unset.
    double distanceMetres(const GeoCoordinate &from, const GeoCoordinate &to) const override
    {
        ++distanceQuestions;
        return distance ? *distance : GeoDistance::metres(from, to);
    }

    // Delivered only while running, as a real source would.
    void deliver(const GeoCoordinate &coordinate)
    {
        if (m_running && m_onUpdate)
            m_onUpdate(coordinate);
    }
    void fail(Failure failure)
    {
        if (m_running && m_onFailure)
            m_onFailure(failure);
    }

    bool enabled = true;
    std::optional<double> distance;
    mutable int distanceQuestions = 0;
    int starts = 0;
    int stops = 0;

private:
    bool m_running = false;
    UpdateHandler m_onUpdate;
    FailureHandler m_onFailure;
};
