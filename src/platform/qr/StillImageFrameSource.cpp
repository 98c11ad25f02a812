/*
 * Plays a fixed list of pictures one per event-loop turn until the list ends or stop() is called.
 */
#include "platform/qr/StillImageFrameSource.h"

#include <QTimer>

StillImageFrameSource::StillImageFrameSource(QList<QImage> frames) : m_frames(std::move(frames))
{ }

bool StillImageFrameSource::start(FrameHandler onFrame)
{
    if (m_refused || m_frames.isEmpty())
        return false;
    m_onFrame = std::move(onFrame);
    m_running = true;
    m_delivered = 0;
    ++m_run;
    deliverNext();
    return true;
}

void StillImageFrameSource::stop()
{
    m_running = false;
    ++m_run;
}

void StillImageFrameSource::deliverNext()
{
    // Each start() and stop() bumps m_run, so a delivery queued for an earlier run drops itself
    // even if the source has been restarted since.
    const quint64 run = m_run;
    QTimer::singleShot(0, &m_context, [this, run] {
        if (!m_running || run != m_run || m_delivered >= m_frames.size())
            return;
        const QImage frame = m_frames.at(m_delivered++);
        m_onFrame(frame);
        if (m_running && run == m_run && m_delivered < m_frames.size())
            deliverNext();
    });
}
