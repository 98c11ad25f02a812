#pragma once

#include "platform/location/LocationSource.h"
#include "platform/foundation/ClockTicker.h"

#include <QObject>
#include <functional>
#include <memory>

// One position or one failure, never both, never twice: starts the source,
// stops it at the first position, and fails with TimedOut when no position
// came within the time-out on the app clock. Owned by the screen that asks.
class LocationRequest : public QObject
{
    Q_OBJECT
public:
    using FixHandler = std::function<void(const GeoCoordinate &coordinate)>;
    using FailureHandler = std::function<void(LocationSource::Failure failure)>;

    explicit LocationRequest(LocationSource *source, QObject *parent = nullptr);
    ~LocationRequest() override;

    void setTimeoutMSecs(int msecs) { m_timeoutMSecs = msecs; }
    void start(FixHandler onFix, FailureHandler onFailure);
    void cancel();
    bool isPending() const { return m_pending; }

    // The source the app uses: the fixed position the environment names, else
    // the platform's positioning, whose library this opens; none when that
    // library cannot be opened (a request without a source fails as Unavailable).
    static std::unique_ptr<LocationSource> createDefaultSource();

private:
    void finish();

    LocationSource *m_source;
    ClockTicker m_timeout;
    int m_timeoutMSecs = 15000;
    bool m_pending = false;
    FixHandler m_onFix;
    FailureHandler m_onFailure;
};
