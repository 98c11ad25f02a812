/*
 * Feeds each frame from the source through the reader, limited to the part of the frame under the
 * on-screen window. The first success marks the session done, stops the source and hands the text
 * to the handler once. Frames that arrive later are ignored until start() is called again.
 */
#include "platform/qr/CodeScanSession.h"

#include <cmath>

CodeScanSession::CodeScanSession(FrameSource *source, CodeReader reader) : m_source(source), m_reader(std::move(reader))
{ }

CodeScanSession::~CodeScanSession()
{
    stop();
}

void CodeScanSession::setWindow(const QSize &viewSize, const QRect &windowInView)
{
    m_viewSize = viewSize;
    m_window = windowInView;
}

bool CodeScanSession::start(CodeHandler onCode)
{
    m_onCode = std::move(onCode);
    m_done = false;
    if (!m_source)
        return false;
    // The callback captures this, so the destructor stops the source before the session goes away.
    return m_source->start([this](const QImage &frame) { handleFrame(frame); });
}

void CodeScanSession::stop()
{
    if (m_source && m_source->isRunning())
        m_source->stop();
}

bool CodeScanSession::isRunning() const
{
    return m_source && m_source->isRunning() && !m_done;
}

QRect CodeScanSession::frameWindow(const QSize &frameSize, const QSize &viewSize, const QRect &windowInView)
{
    if (frameSize.isEmpty())
        return {};
    if (viewSize.isEmpty() || windowInView.isEmpty())
        return QRect(QPoint(0, 0), frameSize);
    // Example of aspect fill: an 800x600 frame in a 300x300 view gets scale 0.5, shows as 400x300
    // with offsetX -50, and a full-view window maps to frame x 100..699, y 0..599.
    const double scale =
        std::max(double(viewSize.width()) / frameSize.width(), double(viewSize.height()) / frameSize.height());
    const double offsetX = (viewSize.width() - frameSize.width() * scale) / 2.0;
    const double offsetY = (viewSize.height() - frameSize.height() * scale) / 2.0;
    const int left = int(std::floor((windowInView.left() - offsetX) / scale));
    const int top = int(std::floor((windowInView.top() - offsetY) / scale));
    const int right = int(std::ceil((windowInView.left() + windowInView.width() - offsetX) / scale));
    const int bottom = int(std::ceil((windowInView.top() + windowInView.height() - offsetY) / scale));
    // QRect's bottom-right corner is inclusive, hence the -1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), frameSize));
}

void CodeScanSession::handleFrame(const QImage &frame)
{
    if (m_done)
        return;
    m_lastFrame = frame;
    if (m_frameObserver)
        m_frameObserver();
    CodeReader::Code code;
    if (!m_reader.read(frame, frameWindow(frame.size(), m_viewSize, m_window), &code))
        return;
    // The session is marked done before stop() so that any frame already queued returns early.
    m_done = true;
    stop();
    if (m_onCode) {
        // A copy is taken because the handler may call start(), which replaces m_onCode while it
        // is still running.
        const CodeHandler handler = m_onCode;
        handler(code.text);
    }
}
