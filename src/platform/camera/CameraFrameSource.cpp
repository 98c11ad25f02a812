#include "platform/camera/CameraFrameSource.h"

#include "platform/camera/CameraEngine.h"
#include "platform/foundation/OnDemandLibrary.h"

#include <QtDebug>

namespace {

OnDemandLibrary &library()
{
    static OnDemandLibrary camera(QStringLiteral("libpc_camera_engine.so"));
    return camera;
}

// Said once, however often a scanner asks and by whichever entry point: one
// flag for all of them, not one per instantiation of entry().
bool warnedUnavailable = false;

template <typename Function>
Function entry(const char *symbol)
{
    QString error;
    const auto function = reinterpret_cast<Function>(library().resolve(symbol, &error));
    if (!function && !warnedUnavailable)
        qWarning("camera unavailable: %s", qPrintable(error));
    warnedUnavailable = warnedUnavailable || !function;
    return function;
}

} // namespace

CameraFrameSource::CameraFrameSource() = default;

CameraFrameSource::~CameraFrameSource() = default;

bool CameraFrameSource::machineHasCamera()
{
    const auto has = entry<HasCameraFunction>(PC_HAS_CAMERA_SYMBOL);
    return has && has();
}

bool CameraFrameSource::isLoaded()
{
    return library().isLoaded();
}

bool CameraFrameSource::start(FrameHandler onFrame)
{
    if (!m_camera) {
        if (const auto create = entry<CameraFrameSourceFunction>(PC_CAMERA_FRAME_SOURCE_SYMBOL))
            m_camera.reset(create());
    }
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
