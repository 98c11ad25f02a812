#pragma once

#include "common/BaseViewController.h"

#include <QRect>
#include <functional>
#include <memory>

class ClockTicker;
class CodeScanSession;
class FrameSource;
class OverLayerView;
class QLabel;

// Reads one bar code or QR code inside the scan window from the camera, posts
// its text as "CodeScanner" once and closes. With a camera it may not use, it
// says how to allow it; with none at all, it says so and stops its scan line.
class CodeScannerViewController : public BaseViewController
{
    Q_OBJECT
public:
    using FrameSourceFactory = std::function<std::unique_ptr<FrameSource>()>;

    explicit CodeScannerViewController(QWidget *parent = nullptr);
    ~CodeScannerViewController() override;

    // Where the frames come from (the default camera unless set); for tests.
    static void setFrameSourceFactory(FrameSourceFactory factory);

    // The scan window: 200 points square, 60 below the top, centred.
    static QRect scanWindow(int viewWidth);
    // The line's steps from the window's top (0 to 100) and its direction.
    int position() const { return m_position; }
    bool isUp() const { return m_isUp; }
    bool isScanning() const;

    OverLayerView *overLayerView() const { return m_overLayer; }
    QLabel *line() const { return m_line; }
    QLabel *preview() const { return m_preview; }
    QLabel *tipLabel() const { return m_tip; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutScanner();
    void moveLine();
    void setUpCamera();
    void showFrame();
    void read(const QString &text);
    void stopScanning();

    std::unique_ptr<FrameSource> m_source;
    std::unique_ptr<CodeScanSession> m_session;
    ClockTicker *m_timer = nullptr;
    OverLayerView *m_overLayer = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_frame = nullptr;
    QLabel *m_line = nullptr;
    QLabel *m_tip = nullptr;
    bool m_isUp = false;
    int m_position = 0;
    bool m_read = false;
};
