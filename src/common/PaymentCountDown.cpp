/*
 * Drives a PaymentWindowRule with a once-a-second ClockTicker. Each tick asks the rule for its
 * text and emits it, and the app's return to the active state calls the screen's handler.
 */
#include "common/PaymentCountDown.h"

#include "platform/foundation/AppLifecycle.h"

PaymentCountDown::PaymentCountDown(QObject *owner) : QObject(owner)
{
    connect(&m_ticker, &ClockTicker::tick, this, [this] {
        const PaymentWindowRule::Tick tick = m_rule.tick();
        // The ticker stops before the signals go out, so a slot on ticked or timedOut already sees
        // isRunning() false.
        if (tick.timedOut)
            m_ticker.stop();
        emit ticked(tick);
        if (tick.timedOut)
            emit timedOut();
    });
    connect(&AppLifecycle::instance(), &AppLifecycle::didBecomeActive, this, [this] {
        if (m_onBecameActive)
            m_onBecameActive();
    });
}

bool PaymentCountDown::start(const QString &createTime, const QString &serverTime)
{
    // Stopping first means a failed start leaves no count-down running from an older window.
    m_ticker.stop();
    if (!m_rule.start(createTime, serverTime))
        return false;
    m_ticker.start(1000, true);
    return true;
}

void PaymentCountDown::resync(const QString &serverTime)
{
    m_rule.resync(serverTime);
}

void PaymentCountDown::stop()
{
    m_ticker.stop();
}
