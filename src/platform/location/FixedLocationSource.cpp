/*
 * A location source that reports one stored coordinate, which can be parsed from
 * "latitude,longitude" text in the environment. start posts the delivery to the event loop tagged
 * with a run number. stop bumps that number, so a delivery queued before stop, or before a later
 * start, is dropped. An invalid coordinate reports Unavailable in place of a position.
 */
#include "platform/location/FixedLocationSource.h"

#include "platform/location/GeoDistance.h"

#include <QTimer>

FixedLocationSource::FixedLocationSource(const GeoCoordinate &coordinate) : m_coordinate(coordinate)
{ }

GeoCoordinate FixedLocationSource::parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return {};
    bool latOk = false;
    bool lonOk = false;
    const double latitude = parts.at(0).trimmed().toDouble(&latOk);
    const double longitude = parts.at(1).trimmed().toDouble(&lonOk);
    const GeoCoordinate coordinate(latitude, longitude);
    // Both numbers must parse and lie in range: "91,0" yields the invalid coordinate, because
    // GeoCoordinate keeps NaN for input out of range.
    return latOk && lonOk && coordinate.isValid() ? coordinate : GeoCoordinate();
}

GeoCoordinate FixedLocationSource::fromEnvironment()
{
    return parse(qEnvironmentVariable(environmentVariable()));
}

void FixedLocationSource::start(UpdateHandler onUpdate, FailureHandler onFailure)
{
    m_running = true;
    const quint64 run = ++m_run;
    // Passing m_context means the call never runs once this source is destroyed.
    QTimer::singleShot(0, &m_context, [this, run, onUpdate, onFailure] {
        if (!m_running || run != m_run)
            return;
        if (!m_coordinate.isValid()) {
            m_running = false;
            if (onFailure)
                onFailure(Failure::Unavailable);
        } else if (onUpdate) {
            onUpdate(m_coordinate);
        }
    });
}

void FixedLocationSource::stop()
{
    m_running = false;
    ++m_run;
}

double FixedLocationSource::distanceMetres(const GeoCoordinate &from, const GeoCoordinate &to) const
{
    return GeoDistance::metres(from, to);
}
