#pragma once

#include "common/PaymentWindowRule.h"
#include "platform/foundation/ClockTicker.h"

#include <QObject>
#include <functional>

// The order screens' payment count-down: a tick at once and then every second
// on the app clock (it keeps ticking while a list scrolls: nothing in the
// event loop holds it back), stopped for good when the window ends. Owned by
// its screen, so it stops when the screen goes. When the app becomes active
// again the screen is asked to fetch the service's time afresh (onBecameActive)
// and hands it to resync().
class PaymentCountDown : public QObject
{
    Q_OBJECT
public:
    explicit PaymentCountDown(QObject *owner);

    // Starting again stops the count-down that runs: at most one runs. A
    // window that is not known (PaymentWindowRule::start) is not run: false.
    bool start(const QString &createTime, const QString &serverTime);
    void resync(const QString &serverTime);
    void stop();
    bool isRunning() const { return m_ticker.isActive(); }

    // Called on every return to the active state while this object exists.
    void setOnBecameActive(std::function<void()> handler) { m_onBecameActive = std::move(handler); }

    const PaymentWindowRule &rule() const { return m_rule; }

signals:
    void ticked(const PaymentWindowRule::Tick &tick);
    void timedOut();

private:
    PaymentWindowRule m_rule;
    ClockTicker m_ticker;
    std::function<void()> m_onBecameActive;
};
