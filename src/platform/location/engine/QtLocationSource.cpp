/*
 * Adapts Qt's default position source to the LocationSource interface and exports an unmangled C
 * entry point that creates it with a given distance function. start() creates the Qt source on
 * first use, reuses it afterwards, and wires its position and error signals to the caller's
 * handlers, while stop() cuts those connections and halts updates. m_running gates both handlers.
 * Once an access error sets m_refused, servicesEnabled() reports false for the rest of the
 * object's life, as it also does when Qt lists no sources.
 */
#include "platform/location/engine/QtLocationSource.h"

#include "platform/location/PositioningEngine.h"

#include <QGeoPositionInfoSource>

QtLocationSource::QtLocationSource(PositioningDistance distance) : m_distance(distance)
{ }

QtLocationSource::~QtLocationSource()
{
    stop();
    delete m_source;
}

void QtLocationSource::start(UpdateHandler onUpdate, FailureHandler onFailure)
{
    // Stopping first drops the previous start's connections, so a restart never leaves old
    // handlers attached alongside the new ones.
    stop();
    if (!m_source)
        m_source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!m_source) {
        if (onFailure)
            onFailure(Failure::Unavailable);
        return;
    }
    m_running = true;
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    QObject::connect(m_source, &QGeoPositionInfoSource::positionUpdated, m_source,
                     [this, onUpdate](const QGeoPositionInfo &info) {
                         if (m_running && onUpdate && info.coordinate().isValid())
                             onUpdate(GeoCoordinate(info.coordinate().latitude(), info.coordinate().longitude()));
                     });
    QObject::connect(m_source, &QGeoPositionInfoSource::errorOccurred, m_source,
                     [this, onFailure](QGeoPositionInfoSource::Error error) {
                         if (!m_running || error == QGeoPositionInfoSource::NoError)
                             return;
                         stop();
                         if (error == QGeoPositionInfoSource::AccessError)
                             m_refused = true;
                         if (onFailure)
                             onFailure(error == QGeoPositionInfoSource::AccessError ? Failure::Refused
                                                                                    : Failure::Unavailable);
                     });
    m_source->startUpdates();
}

bool QtLocationSource::servicesEnabled() const
{
    return !m_refused && !QGeoPositionInfoSource::availableSources().isEmpty();
}

void QtLocationSource::stop()
{
    if (!m_source)
        return;
    m_running = false;
    // Removes every connection from the source, both lambdas from start() included.
    QObject::disconnect(m_source, nullptr, nullptr, nullptr);
    m_source->stopUpdates();
}

// The loader finds this by its symbol and wraps the returned object in a unique_ptr, which then
// owns it.
extern "C" Q_DECL_EXPORT LocationSource *pcCreatePositioningSource(PositioningDistance distance)
{
    return new QtLocationSource(distance);
}
