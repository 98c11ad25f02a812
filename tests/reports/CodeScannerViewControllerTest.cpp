#include "ReportsScreenTest.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/camera/CameraFrameSource.h"
#include "platform/qr/QrCodeImage.h"
#include "platform/qr/StillImageFrameSource.h"
#include "platform/ui/NavigationController.h"
#include "reports/CodeScannerViewController.h"
#include "reports/OverLayerView.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QLabel>
#include <QPainter>

using namespace ReportsTest;

namespace {

// A camera picture of the scanner's size with a QR code centred at a point of the view.
QImage pictureWithCode(const QSize &size, const QPoint &centre, const QString &text)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage code = QrCodeImage::create(text).scaled(150, 150);
    QPainter painter(&picture);
    painter.drawImage(centre - QPoint(75, 75), code);
    return picture;
}

// A camera picture with a Code 39 label across the scan window.
QImage pictureWithCode39(const QSize &size, const QRect &window, const std::string &label)
{
    const ZXing::BitMatrix m =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code39).setMargin(6).encode(label, window.width() - 10, 80);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.get(x, y))
                painter.fillRect(window.left() + 5 + x, window.center().y() - 40 + y, 1, 1, Qt::black);
    return picture;
}

// A still camera that tells the test when it was stopped, also after the scanner has gone.
class RecordingSource : public StillImageFrameSource
{
public:
    RecordingSource(QList<QImage> frames, std::shared_ptr<bool> stopped)
        : StillImageFrameSource(std::move(frames)), m_stopped(std::move(stopped))
    { }
    void stop() override
    {
        StillImageFrameSource::stop();
        *m_stopped = true;
    }

private:
    std::shared_ptr<bool> m_stopped;
};

class CodeScannerTest : public ::testing::Test
{
protected:
    void TearDown() override { CodeScannerViewController::setFrameSourceFactory({}); }

    // Opens the scanner over a home; its camera shows the given pictures, or
    // is refused to the app.
    QPointer<CodeScannerViewController> open(std::function<QList<QImage>(const QSize &)> pictures, bool refused = false)
    {
        CodeScannerViewController::setFrameSourceFactory([this, pictures, refused]() -> std::unique_ptr<FrameSource> {
            auto source = std::make_unique<RecordingSource>(pictures(viewSize), stopped);
            source->setRefused(refused);
            return source;
        });
        NotificationHub::shared().observe(NotificationName::CodeScanner, &context,
                                          [this](const QVariant &object) { posted << object.toString(); });
        auto *home = new ViewController;
        stack = h.showInStack(home);
        viewSize = home->size();
        QPointer<CodeScannerViewController> scanner = new CodeScannerViewController;
        scanner->setTitle(QStringLiteral("扫一扫"));
        stack->pushViewController(scanner, false);
        h.flush();
        return scanner;
    }

    ScreenHarness h;
    NavigationController *stack = nullptr;
    QSize viewSize;
    QObject context;
    QStringList posted;
    std::shared_ptr<bool> stopped = std::make_shared<bool>(false);
};

TEST_F(CodeScannerTest, ACodeInsideTheWindowIsPostedOnceAndTheScannerCloses)
{
    QPointer<CodeScannerViewController> guard = open([](const QSize &size) {
        const QPoint centre = CodeScannerViewController::scanWindow(size.width()).center();
        return QList<QImage>{pictureWithCode(size, centre, QStringLiteral("R20251206001")),
                             pictureWithCode(size, centre, QStringLiteral("SECOND"))};
    });
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return !posted.isEmpty(); }));
    h.flush();
    EXPECT_EQ(posted, QStringList{"R20251206001"});
    EXPECT_FALSE(guard) << "popped and gone";
    EXPECT_EQ(h.topScreen(), h.stack()->viewControllers().value(0));
    EXPECT_TRUE(*stopped);
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

struct Code39Case
{
    const char *label, *posted;
};

class Code39ScanTest : public CodeScannerTest, public ::testing::WithParamInterface<Code39Case>
{
};

TEST_P(Code39ScanTest, IsPostedWithoutItsMod43CheckCharacter)
{
    const std::string label = GetParam().label;
    open([label](const QSize &size) {
        return QList<QImage>{pictureWithCode39(size, CodeScannerViewController::scanWindow(size.width()), label)};
    });
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return !posted.isEmpty(); }));
    h.flush();
    EXPECT_EQ(posted, QStringList{QString::fromLatin1(GetParam().posted)});
}

// "R20" checks to "T"; a plain label ends in anything else.
INSTANTIATE_TEST_SUITE_P(Labels, Code39ScanTest,
                         ::testing::Values(Code39Case{"R20T", "R20"}, Code39Case{"R20", "R20"}));

TEST_F(CodeScannerTest, ACodeOutsideTheWindowIsNotRead)
{
    QPointer<CodeScannerViewController> scanner = open([](const QSize &size) {
        const QRect window = CodeScannerViewController::scanWindow(size.width());
        return QList<QImage>{pictureWithCode(size, QPoint(window.center().x(), window.bottom() + 150), "OUTSIDE")};
    });
    ASSERT_TRUE(scanner);
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return !scanner->preview()->pixmap().isNull(); }))
        << "the camera's picture is shown";
    h.flush();
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(h.topScreen(), scanner.data());
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_FALSE(*stopped);

    // Back without a code: the camera stops and nothing is posted.
    stack->popViewControllerAnimated(false);
    h.flush();
    EXPECT_TRUE(*stopped);
    EXPECT_TRUE(posted.isEmpty());
}

// Without a camera it says there is none and its line stands still, hidden;
// with one it may not use, how to allow it, and the line sweeps on. Either
// way the screen stays with its mask and tip.
struct NoCameraCase
{
    const char *name;
    bool refused;
    const char *message; // %1: the app's name
    bool lineSweeps;
};

class CodeScannerNoCameraTest : public CodeScannerTest, public ::testing::WithParamInterface<NoCameraCase>
{
};

TEST_P(CodeScannerNoCameraTest, ItSaysWhyThereIsNoPicture)
{
    const NoCameraCase &c = GetParam();
    QPointer<CodeScannerViewController> scanner = open([](const QSize &) { return QList<QImage>(); }, c.refused);
    QString message = QString::fromUtf8(c.message);
    if (message.contains(QLatin1String("%1")))
        message = message.arg(BundleInfo::displayName());
    EXPECT_EQ(ScreenHarness::alertsWithButtons(), QStringList{BundleInfo::displayName() + "|" + message + "|确定"});
    ScreenHarness::closeAlerts();
    EXPECT_EQ(h.topScreen(), scanner.data());
    EXPECT_TRUE(scanner->overLayerView()->isVisible());
    EXPECT_EQ(scanner->tipLabel()->text(), "请将诊疗卡/病历ID/报告单号上的条形码放入框内，即可自动扫描。");
    EXPECT_TRUE(posted.isEmpty());
    const int lineY = scanner->line()->y();
    Clock::advanceMSecs(10 * 20);
    EXPECT_EQ(scanner->position(), c.lineSweeps ? 10 : 0);
    EXPECT_EQ(scanner->line()->y() != lineY, c.lineSweeps);
    EXPECT_EQ(scanner->line()->isVisible(), c.lineSweeps);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CodeScannerNoCameraTest,
                         ::testing::Values(NoCameraCase{"NoCameraAtAll", false, "本机没有相机，无法扫描", false},
                                           NoCameraCase{"ACameraRefused", true,
                                                        "请在本机的“设置-隐私-相机”选项中，允许%1访问你的相机", true}),
                         [](const ::testing::TestParamInfo<NoCameraCase> &info) { return info.param.name; });

// Without a stand-in the scanner asks the machine's camera, whose library it
// opens then; this machine has none, and the scanner says so.
TEST_F(CodeScannerTest, TheMachinesCameraIsOpenedThroughItsLibrary)
{
    auto *home = new ViewController;
    stack = h.showInStack(home);
    QPointer<CodeScannerViewController> scanner = new CodeScannerViewController;
    stack->pushViewController(scanner, false);
    h.flush();
    EXPECT_TRUE(CameraFrameSource::isLoaded());
    if (!CameraFrameSource::machineHasCamera()) {
        EXPECT_EQ(ScreenHarness::alertsWithButtons(),
                  QStringList{BundleInfo::displayName() + "|本机没有相机，无法扫描|确定"});
    }
    ScreenHarness::closeAlerts();
    stack->popViewControllerAnimated(false);
    h.flush();
    EXPECT_FALSE(scanner);
}

TEST_F(CodeScannerTest, TheLineSweepsTheWindowDownAndUp)
{
    // A camera refused to the app: the line sweeps on while the user goes to allow it.
    QPointer<CodeScannerViewController> scanner = open([](const QSize &) { return QList<QImage>(); }, true);
    ScreenHarness::closeAlerts();
    const QRect window = CodeScannerViewController::scanWindow(scanner->width());
    EXPECT_EQ(scanner->overLayerView()->scanWindow(), window);
    EXPECT_EQ(window, QRect((scanner->width() - 200) / 2, 60, 200, 200));
    Clock::advanceMSecs(20);
    EXPECT_EQ(scanner->position(), 1);
    EXPECT_EQ(scanner->line()->geometry(), QRect(window.left(), 62, 200, 2));
    Clock::advanceMSecs(99 * 20);
    EXPECT_EQ(scanner->position(), 100);
    EXPECT_EQ(scanner->line()->y(), 260);
    EXPECT_TRUE(scanner->isUp());
    Clock::advanceMSecs(100 * 20);
    EXPECT_EQ(scanner->position(), 0);
    EXPECT_FALSE(scanner->isUp());
}

} // namespace
