#pragma once

#include "platform/qr/FrameSource.h"

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

// Frames of the default video camera (Qt Multimedia), converted to pictures on
// the main thread; the camera library's frame source. On a machine without a
// camera start() says so.
class MultimediaFrameSource : public FrameSource
{
public:
    MultimediaFrameSource();
    ~MultimediaFrameSource() override;

    static bool machineHasCamera();

    bool start(FrameHandler onFrame) override;
    bool hasCamera() const override { return machineHasCamera(); }
    void stop() override;
    bool isRunning() const override;

private:
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_sink;
    FrameHandler m_onFrame;
};
