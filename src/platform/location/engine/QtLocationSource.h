#pragma once

#include "platform/location/LocationSource.h"

#include <QPointer>

#include <QGeoPositionInfoSource>

// The platform's default positioning source (Qt Positioning); none on this
// machine is a failure (Unavailable). The positioning library's source.
class QtLocationSource : public LocationSource
{
public:
    QtLocationSource();
    ~QtLocationSource() override;

    void start(UpdateHandler onUpdate, FailureHandler onFailure) override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    // No positioning source on the device, or a refusal seen before.
    bool servicesEnabled() const override;

private:
    QPointer<QGeoPositionInfoSource> m_source;
    bool m_running = false;
    bool m_refused = false;
};
