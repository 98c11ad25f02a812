#pragma once

#include "platform/location/LocationSource.h"

#include <QObject>
#include <QString>

// Always at one position, delivered on the next turn of the event loop; the
// demo's stand-in for a GPS. The run script names the position in the
// environment variable PATIENT_CLIENT_POSITION as "latitude,longitude".
class FixedLocationSource : public LocationSource
{
public:
    explicit FixedLocationSource(const GeoCoordinate &coordinate);

    static const char *environmentVariable() { return "PATIENT_CLIENT_POSITION"; }
    // The position the environment names; invalid when unset or unreadable.
    static GeoCoordinate fromEnvironment();
    static GeoCoordinate parse(const QString &text);

    void start(UpdateHandler onUpdate, FailureHandler onFailure) override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    double distanceMetres(const GeoCoordinate &from, const GeoCoordinate &to) const override;

private:
    GeoCoordinate m_coordinate;
    QObject m_context;
    bool m_running = false;
    quint64 m_run = 0;
};
