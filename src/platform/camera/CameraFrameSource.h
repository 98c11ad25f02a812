#pragma once

#include "platform/qr/FrameSource.h"

#include <memory>

// Frames of the default video camera. The camera itself is opened through its
// own library the first time a scan starts; without that library, or on a
// machine without a camera, start() says there is none.
class CameraFrameSource : public FrameSource
{
public:
    CameraFrameSource();
    ~CameraFrameSource() override;

    static bool machineHasCamera();
    // Whether the camera's library has been opened in this process.
    static bool isLoaded();

    bool start(FrameHandler onFrame) override;
    bool hasCamera() const override { return machineHasCamera(); }
    void stop() override;
    bool isRunning() const override;

private:
    std::unique_ptr<FrameSource> m_camera;
};
