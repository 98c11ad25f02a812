/*
 * Wraps a LocationSource in one request that ends in at most one fix or one failure. start cancels
 * any earlier request, arms the time-out and starts the source. Whichever comes first of a fix, a
 * source failure or the time-out calls finish, which stops the timer and the source and clears the
 * handlers. Any callback after that finds m_pending false and returns.
 */
#include "platform/location/LocationRequest.h"

#include "platform/location/FixedLocationSource.h"
#include "platform/location/PositioningLoader.h"

LocationRequest::LocationRequest(LocationSource *source, QObject *parent) : QObject(parent), m_source(source)
{
    connect(&m_timeout, &ClockTicker::tick, this, [this] {
        if (!m_pending)
            return;
        // The handler is copied before finish clears it and is called last, so a handler that
        // calls start again finds this request already finished.
        const FailureHandler onFailure = m_onFailure;
        finish();
        if (onFailure)
            onFailure(LocationSource::Failure::TimedOut);
    });
}

LocationRequest::~LocationRequest()
{
    cancel();
}

void LocationRequest::start(FixHandler onFix, FailureHandler onFailure)
{
    cancel();
    m_onFix = std::move(onFix);
    m_onFailure = std::move(onFailure);
    m_pending = true;
    // With no source, the failure is reported at once, before start returns.
    if (!m_source) {
        const FailureHandler failed = m_onFailure;
        finish();
        if (failed)
            failed(LocationSource::Failure::Unavailable);
        return;
    }
    m_timeout.start(m_timeoutMSecs, false);
    m_source->start(
        [this](const GeoCoordinate &coordinate) {
            if (!m_pending)
                return;
            const FixHandler onFix = m_onFix;
            finish();
            if (onFix)
                onFix(coordinate);
        },
        [this](LocationSource::Failure failure) {
            if (!m_pending)
                return;
            const FailureHandler onFailure = m_onFailure;
            finish();
            if (onFailure)
                onFailure(failure);
        });
}

void LocationRequest::cancel()
{
    if (m_pending)
        finish();
}

void LocationRequest::finish()
{
    m_pending = false;
    m_timeout.stop();
    // Stops the source only while it reports itself running.
    if (m_source && m_source->isRunning())
        m_source->stop();
    m_onFix = nullptr;
    m_onFailure = nullptr;
}

std::unique_ptr<LocationSource> LocationRequest::createDefaultSource()
{
    const GeoCoordinate fixed = FixedLocationSource::fromEnvironment();
    if (fixed.isValid())
        return std::make_unique<FixedLocationSource>(fixed);
    return PositioningLoader::createSource();
}
