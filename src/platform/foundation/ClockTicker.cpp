/*
 * Drives ticks from the app clock: a single-shot wall timer only wakes catchUp, which emits one
 * tick for each interval that has come due on Clock and then reschedules.
 */
#include "platform/foundation/ClockTicker.h"

#include "platform/foundation/Clock.h"

#include <algorithm>

ClockTicker::ClockTicker(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ClockTicker::catchUp);
    m_listener = Clock::addChangeListener([this] {
        if (m_active)
            catchUp();
    });
}

ClockTicker::~ClockTicker()
{
    Clock::removeChangeListener(m_listener);
}

void ClockTicker::start(int intervalMSecs, bool fireAtOnce)
{
    m_interval = qMax(1, intervalMSecs);
    m_active = true;
    ++m_generation;
    // For example, interval 1000 at t=5000 without fireAtOnce gives next 6000; advancing the clock
    // to 7500 then emits ticks for 6000 and 7000 and leaves next at 8000.
    m_next = Clock::nowMSecs() + (fireAtOnce ? 0 : m_interval);
    catchUp();
}

void ClockTicker::stop()
{
    m_active = false;
    ++m_generation;
    m_timer.stop();
}

void ClockTicker::catchUp()
{
    const quint64 generation = m_generation;
    while (m_active && generation == m_generation && Clock::nowMSecs() >= m_next) {
        m_next += m_interval;
        emit tick();
    }
    if (m_active && generation == m_generation)
        schedule();
}

void ClockTicker::schedule()
{
    const qint64 wait = m_next - Clock::nowMSecs();
    // The wait is capped at one interval, so a held clock keeps being polled without ticking, and
    // it is never negative.
    m_timer.start(int(std::clamp<qint64>(wait, 0, m_interval)));
}
