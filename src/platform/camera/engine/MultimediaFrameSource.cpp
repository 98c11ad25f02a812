/*
 * Implements the camera library's frame source on Qt Multimedia and exports two C entry points
 * that the loader looks up by name. start wires a capture session from the default camera to a
 * video sink. The sink's frames reach the handler as images through a queued connection. stop
 * clears the handler and hands each object to deleteLater.
 */
#include "platform/camera/engine/MultimediaFrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

MultimediaFrameSource::MultimediaFrameSource() = default;

MultimediaFrameSource::~MultimediaFrameSource()
{
    stop();
}

bool MultimediaFrameSource::machineHasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

bool MultimediaFrameSource::start(FrameHandler onFrame)
{
    // Any earlier session is torn down first, so one source never drives two cameras.
    stop();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return false;
    m_onFrame = std::move(onFrame);
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    m_sink = std::make_unique<QVideoSink>();
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    QObject::connect(
        m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(),
        [this](const QVideoFrame &frame) {
            // After stop clears m_onFrame, a frame still in the queue is dropped.
            if (!m_onFrame || !frame.isValid())
                return;
            const QImage image = frame.toImage();
            if (!image.isNull())
                m_onFrame(image);
        },
        Qt::QueuedConnection);
    m_camera->start();
    return true;
}

void MultimediaFrameSource::stop()
{
    m_onFrame = nullptr;
    if (m_camera)
        m_camera->stop();
    // Stopping may happen inside a frame's delivery: let the objects go later.
    if (m_sink)
        m_sink.release()->deleteLater();
    if (m_camera)
        m_camera.release()->deleteLater();
    if (m_session)
        m_session.release()->deleteLater();
}

bool MultimediaFrameSource::isRunning() const
{
    // Running means a camera object exists, not that frames are arriving; stop releases the
    // object, so this turns false.
    return m_camera != nullptr;
}

// extern "C" keeps the names unmangled so they match the symbol names the loader asks for.
extern "C" Q_DECL_EXPORT bool pcHasCamera()
{
    return MultimediaFrameSource::machineHasCamera();
}

extern "C" Q_DECL_EXPORT FrameSource *pcCreateCameraFrameSource()
{
    // The caller owns the returned source.
    return new MultimediaFrameSource;
}
