#include "platform/foundation/LaunchGate.h"

#include <QEvent>
#include <QTimer>

LaunchGate &LaunchGate::shared()
{
    static LaunchGate gate;
    return gate;
}

void LaunchGate::holdUntilFirstPaint(QObject *watched)
{
    stopWatching();
    m_held = true;
    m_watched = watched;
    if (!watched) {
        release();
        return;
    }
    watched->installEventFilter(this);
    m_watchedGone = connect(watched, &QObject::destroyed, this, &LaunchGate::release);
}

void LaunchGate::stopWatching()
{
    disconnect(m_watchedGone);
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = nullptr;
}

void LaunchGate::release()
{
    stopWatching();
    m_held = false;
    // Work that runs may hold the gate again; what it queues waits for that hold.
    while (!m_held && !m_waiting.isEmpty())
        m_waiting.takeFirst()();
}

void LaunchGate::whenOpen(std::function<void()> work)
{
    if (m_held)
        m_waiting.append(std::move(work));
    else
        work();
}

bool LaunchGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Paint) {
        stopWatching();
        // The paint runs after this filter; the frame is out on the next turn.
        QTimer::singleShot(0, this, [this] {
            if (m_held && !m_watched)
                release();
        });
    }
    return QObject::eventFilter(watched, event);
}
