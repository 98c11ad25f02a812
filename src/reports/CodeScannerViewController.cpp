/*
 * A screen that reads a barcode from the camera and hands it back. viewDidLoad builds the preview,
 * mask, frame, sweeping line and tip, starts the line's timer, then opens the camera session. The
 * first code read is posted through the notification hub, and the screen pops itself. Scanning
 * stops when a code is read, when the screen is about to disappear and when it is destroyed.
 */
#include "reports/CodeScannerViewController.h"

#include "platform/camera/CameraFrameSource.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/ClockTicker.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/qr/CodeScanSession.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "reports/OverLayerView.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kSide = 200;
constexpr int kTop = 60;

// One factory per process, held in a function-local static. Setting it changes the frame source of
// every screen that opens its camera afterwards; an empty one means the real camera.
CodeScannerViewController::FrameSourceFactory &factory()
{
    static CodeScannerViewController::FrameSourceFactory make;
    return make;
}

} // namespace

CodeScannerViewController::CodeScannerViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("CodeScannerViewController"));
}

CodeScannerViewController::~CodeScannerViewController()
{
    stopScanning();
}

void CodeScannerViewController::setFrameSourceFactory(FrameSourceFactory make)
{
    factory() = std::move(make);
}

QRect CodeScannerViewController::scanWindow(int viewWidth)
{
    // Centred horizontally and kTop below the top: a 375-wide view puts the square at x 87, y 60,
    // 200 on a side.
    return QRect((viewWidth - kSide) / 2, kTop, kSide, kSide);
}

bool CodeScannerViewController::isScanning() const
{
    return m_session && m_session->isRunning();
}

void CodeScannerViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Theme::fill(this, Qt::black);
    // Before the first layout the width may still be zero, so the layout assumes 375.
    const int width = this->width() > 0 ? this->width() : 375;
    const QRect window = scanWindow(width);

    m_preview = new PlainLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setGeometry(rect());

    m_overLayer = new OverLayerView(this);
    m_overLayer->setGeometry(rect());
    m_overLayer->setScanWindow(window);

    m_frame = new PlainLabel(this);
    m_frame->setObjectName(QStringLiteral("cameraFrame"));
    m_frame->setGeometry(window);
    m_frame->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/Camera.svg"), window.size()));

    m_isUp = false;
    m_position = 0;
    m_line = new PlainLabel(this);
    m_line->setObjectName(QStringLiteral("line"));
    // Start height only; once the timer runs, moveLine places the line by the sweep position.
    m_line->setGeometry(window.left(), (height() - kSide) / 2, kSide, 2);
    m_line->setPixmap(SvgImage::pixmap(QStringLiteral(":/images/CameraLine.svg"), QSize(kSide, 2)));

    m_tip = new PlainLabel(QStringLiteral("请将诊疗卡/病历ID/报告单号上的条形码放入框内，即可自动扫描。"), this);
    m_tip->setObjectName(QStringLiteral("tipLabel"));
    m_tip->setGeometry((width - 300) / 2, window.bottom() + 1 + 10, 300, 50);
    m_tip->setWordWrap(true);
    Theme::setTextStyle(m_tip, TextStyle::Body, Theme::barTextColor());

    // Runs before the timer exists, so the line keeps its start height here.
    layoutScanner();
    m_timer = new ClockTicker(this);
    connect(m_timer, &ClockTicker::tick, this, &CodeScannerViewController::moveLine);
    m_timer->start(20, false);

    setUpCamera();
}

void CodeScannerViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    if (isViewLoaded())
        layoutScanner();
}

void CodeScannerViewController::layoutScanner()
{
    // A resize can come before viewDidLoad has made the children; the mask stands for all of them.
    if (!m_overLayer)
        return;
    const QRect window = scanWindow(width());
    m_preview->setGeometry(rect());
    m_overLayer->setGeometry(rect());
    m_overLayer->setScanWindow(window);
    m_frame->setGeometry(window);
    m_line->move(window.left(), m_timer && m_timer->isActive() ? kTop + 2 * m_position : m_line->y());
    m_tip->setGeometry((width() - 300) / 2, window.bottom() + 1 + 10, 300, 50);
    if (m_session)
        m_session->setWindow(size(), window);
}

// Bounces m_position between 0 and 100, one step per tick, so the line's y runs from 60 to 260,
// the window's top to its bottom.
void CodeScannerViewController::moveLine()
{
    const QRect window = scanWindow(width() > 0 ? width() : 375);
    if (!m_isUp) {
        ++m_position;
        if (m_position >= 100)
            m_isUp = true;
    } else {
        --m_position;
        if (m_position <= 0)
            m_isUp = false;
    }
    m_line->move(window.left(), kTop + 2 * m_position);
}

void CodeScannerViewController::setUpCamera()
{
    // The factory, when set, supplies the frame source; otherwise a real camera is made.
    m_source = factory() ? factory()() : std::make_unique<CameraFrameSource>();
    m_session = std::make_unique<CodeScanSession>(m_source.get());
    m_session->setWindow(size(), scanWindow(width()));
    m_session->setFrameObserver([this] { showFrame(); });
    if (!m_session->start([this](const QString &text) { read(text); })) {
        // A camera refused: say how to allow it; the mask and the moving line stay.
        if (m_source->hasCamera()) {
            alert(
                QStringLiteral("请在本机的“设置-隐私-相机”选项中，允许%1访问你的相机").arg(BundleInfo::displayName()));
            return;
        }
        // No camera at all: nothing will ever be scanned, so no line sweeps the window.
        m_timer->stop();
        m_line->hide();
        alert(QStringLiteral("本机没有相机，无法扫描"));
    }
}

void CodeScannerViewController::showFrame()
{
    const QImage frame = m_session->lastFrame();
    if (frame.isNull())
        return;
    // Aspect fill: the frame covers the view, what overflows is cut off.
    const QImage scaled = frame.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Centred crop of the scaled frame: a 400×400 frame in a 300×600 view is scaled to 600×600 and
    // cut from x 150, y 0.
    const QRect crop((scaled.width() - width()) / 2, (scaled.height() - height()) / 2, width(), height());
    m_preview->setGeometry(rect());
    m_preview->setPixmap(QPixmap::fromImage(scaled.copy(crop)));
}

void CodeScannerViewController::read(const QString &text)
{
    // Only the first code counts; later reads, while the session is stopping or after it, are
    // dropped.
    if (m_read)
        return;
    m_read = true;
    stopScanning();
    // Posted before the screen pops, so listeners get the text whether or not there is a
    // navigation controller.
    NotificationHub::shared().post(NotificationName::CodeScanner, text);
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void CodeScannerViewController::stopScanning()
{
    // Both checks allow a call before viewDidLoad, as from the destructor of a screen never shown.
    if (m_timer)
        m_timer->stop();
    if (m_session)
        m_session->stop();
}

void CodeScannerViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Leaving without a code ends the camera; nothing is posted.
    stopScanning();
}
