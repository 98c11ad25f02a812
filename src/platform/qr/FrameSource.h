#pragma once

#include <QImage>
#include <functional>

// Pictures from a camera, one at a time, on the main thread. The camera's
// implementation lives in its own library; tests and the absent-camera case
// use still pictures.
class FrameSource
{
public:
    using FrameHandler = std::function<void(const QImage &frame)>;

    virtual ~FrameSource() = default;

    // False when there is no camera to use; no frame then ever arrives.
    virtual bool start(FrameHandler onFrame) = 0;
    // Whether the machine has a camera at all: a start() that fails with one
    // was refused its use (the scanner's denied path).
    virtual bool hasCamera() const = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};
