#pragma once

#include "platform/qr/FrameSource.h"

#include <QList>
#include <QObject>

// Hands fixed pictures over as frames, each in its own turn of the event loop;
// with no pictures it behaves as a machine without a camera.
class StillImageFrameSource : public FrameSource
{
public:
    explicit StillImageFrameSource(QList<QImage> frames = {});

    bool start(FrameHandler onFrame) override;
    void stop() override;
    bool isRunning() const override { return m_running; }

    int delivered() const { return m_delivered; }

private:
    void deliverNext();

    QList<QImage> m_frames;
    FrameHandler m_onFrame;
    QObject m_context; // drops queued deliveries when the source goes
    bool m_running = false;
    int m_delivered = 0;
    quint64 m_run = 0;
};
