#pragma once

#include "platform/qr/CodeReader.h"
#include "platform/qr/FrameSource.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

// One scan: frames from a source, only the scan window read, the first code
// found handed over once, then the source stops. The preview shows the frame
// filling the view (aspect fill); the window is given in the view's points.
class CodeScanSession
{
public:
    using CodeHandler = std::function<void(const QString &text)>;

    explicit CodeScanSession(FrameSource *source, CodeReader reader = CodeReader());
    ~CodeScanSession();

    void setWindow(const QSize &viewSize, const QRect &windowInView);

    // False when the source has no camera; nothing is then ever read.
    bool start(CodeHandler onCode);
    void stop();
    bool isRunning() const;

    // The latest frame, for the live picture; called after each frame.
    QImage lastFrame() const { return m_lastFrame; }
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

    // The part of a frame that lies under the window when the frame fills the
    // view, keeping its aspect and cropping what overflows.
    static QRect frameWindow(const QSize &frameSize, const QSize &viewSize, const QRect &windowInView);

private:
    void handleFrame(const QImage &frame);

    FrameSource *m_source;
    CodeReader m_reader;
    QSize m_viewSize;
    QRect m_window;
    CodeHandler m_onCode;
    std::function<void()> m_frameObserver;
    QImage m_lastFrame;
    bool m_done = false;
};
