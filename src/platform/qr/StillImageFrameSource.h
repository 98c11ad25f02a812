#pragma once

#include "platform/qr/FrameSource.h"

#include <QList>
#include <QObject>

// Hands fixed pictures over as frames, each in its own turn of the event loop;
// with no pictures it behaves as a machine without a camera, and refused as
// one whose camera may not be used.
class StillImageFrameSource : public FrameSource
{
public:
    explicit StillImageFrameSource(QList<QImage> frames = {});

    void setRefused(bool refused) { m_refused = refused; }

    bool start(FrameHandler onFrame) override;
    bool hasCamera() const override { return m_refused || !m_frames.isEmpty(); }
    void stop() override;
    bool isRunning() const override { return m_running; }

    int delivered() const { return m_delivered; }

private:
    void deliverNext();

    QList<QImage> m_frames;
    FrameHandler m_onFrame;
    QObject m_context; // drops queued deliveries when the source goes
    bool m_refused = false;
    bool m_running = false;
    int m_delivered = 0;
    quint64 m_run = 0;
};
