/*
 * Forwards frame-source calls to a camera source created by a separately loaded library. One
 * process-wide OnDemandLibrary opens that library. The inner source is created on the first start
 * that finds the entry point and is then kept, so later starts reuse it.
 */
#include "platform/camera/CameraFrameSource.h"

#include "platform/camera/CameraEngine.h"
#include "platform/foundation/OnDemandLibrary.h"

namespace {

OnDemandLibrary &library()
{
    static OnDemandLibrary camera(QStringLiteral("libpc_camera_engine.so"), "camera");
    return camera;
}

} // namespace

CameraFrameSource::CameraFrameSource() = default;

CameraFrameSource::~CameraFrameSource() = default;

bool CameraFrameSource::machineHasCamera()
{
    const auto has = library().entry<HasCameraFunction>(PC_HAS_CAMERA_SYMBOL);
    // A library or symbol that cannot be found counts as no camera.
    return has && has();
}

bool CameraFrameSource::isLoaded()
{
    return library().isLoaded();
}

bool CameraFrameSource::start(FrameHandler onFrame)
{
    if (!m_camera) {
        if (const auto create = library().entry<CameraFrameSourceFunction>(PC_CAMERA_FRAME_SOURCE_SYMBOL))
            m_camera.reset(create());
    }
    // If creation failed, the next start tries again, because m_camera is still empty.
    return m_camera && m_camera->start(std::move(onFrame));
}

void CameraFrameSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

bool CameraFrameSource::isRunning() const
{
    return m_camera && m_camera->isRunning();
}
