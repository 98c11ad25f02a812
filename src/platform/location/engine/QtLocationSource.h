#pragma once

#include "platform/location/PositioningEngine.h"

#include <QPointer>

#include <QGeoPositionInfoSource>

// The platform's default positioning source (Qt Positioning); none on this
// machine is a failure (Unavailable). The positioning library's source.
class QtLocationSource : public LocationSource
{
public:
    explicit QtLocationSource(PositioningDistance distance);
    ~QtLocationSource() override;

    void start(UpdateHandler onUpdate, FailureHandler onFailure) override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    // No positioning source on the device, or a refusal seen before.
    bool servicesEnabled() const override;
    // By the app's rule, as it handed it.
    double distanceMetres(const GeoCoordinate &from, const GeoCoordinate &to) const override
    {
        return m_distance(from, to);
    }

private:
    PositioningDistance m_distance;
    QPointer<QGeoPositionInfoSource> m_source;
    bool m_running = false;
    bool m_refused = false;
};
