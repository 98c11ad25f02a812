/*
 * Tests drawing and reading codes. QrCodeImage draws QR images, CodeReader decodes them by
 * symbology, and CodeScanSession reads frames from a source only inside a window mapped from view
 * to frame coordinates. ean13 and code39 draw bar codes through ZXing's writer into grayscale
 * images, and scene places such images on a camera-sized light background. The scan tests feed
 * still frames through StillImageFrameSource and spin the event loop until the source stops or has
 * delivered every frame. The last tests check that the camera and code libraries are opened on
 * first use.
 */
#include "platform/qr/CodeEngineLoader.h"
#include "platform/qr/CodeReader.h"
#include "platform/qr/CodeScanSession.h"
#include "platform/qr/QrCodeImage.h"
#include "platform/qr/StillImageFrameSource.h"
#include "platform/camera/CameraFrameSource.h"
#include "support/EventLoopWaits.h"

#include <ZXing/MultiFormatWriter.h>
#include <ZXing/BitMatrix.h>

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QImage ean13(const std::string &digits, int width = 190, int height = 80)
{
    // The image takes the matrix's size, not the requested width and height. A set bit is dark and
    // becomes 0; the rest becomes 255. The 10-module margin gives the reader a quiet zone.
    const ZXing::BitMatrix m =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::EAN13).setMargin(10).encode(digits, width, height);
    QImage image(m.width(), m.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            image.scanLine(y)[x] = m.get(x, y) ? 0 : 255;
    return image;
}

QImage code39(const std::string &text, int width = 300, int height = 100)
{
    // Same drawing as ean13. Code 39 text is encoded as given, so a check character must be part
    // of text.
    const ZXing::BitMatrix m =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code39).setMargin(10).encode(text, width, height);
    QImage image(m.width(), m.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            image.scanLine(y)[x] = m.get(x, y) ? 0 : 255;
    return image;
}

// A camera-sized picture with the given pictures placed on a light background.
QImage scene(const QList<QPair<QPoint, QImage>> &placed, QSize size = QSize(750, 1334))
{
    // A light grey fill, so a placed code's white quiet zone still stands out from the background.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(230, 230, 230));
    QPainter painter(&image);
    for (const auto &p : placed)
        painter.drawImage(p.first, p.second);
    return image;
}

} // namespace

// Frames on which a detector throws read as no code, never end the app.
TEST(CodeReaderTest, TinyFlatFramesHoldNoCode)
{
    const CodeReader reader(CodeReader::scannerSymbologies());
    // Tiny and flat frames of black, mid grey and white; each must read as no code and return
    // false.
    for (const QSize size : {QSize(8, 8), QSize(1, 1), QSize(3, 40), QSize(16, 16)}) {
        for (const int grey : {0, 128, 255}) {
            QImage frame(size, QImage::Format_Grayscale8);
            frame.fill(QColor(grey, grey, grey));
            CodeReader::Code code;
            EXPECT_FALSE(reader.read(frame, QRect(), &code)) << size.width() << "x" << size.height() << " " << grey;
        }
    }
}

TEST(QrCodeImageTest, DecodesBackToTheTextAtLevelM)
{
    const QString texts[] = {
        QStringLiteral("G20260301000123"),
        QStringLiteral("挂号凭证：张三 内科 2026/03/01 上午"), // UTF-8 bytes
        QString(300, QLatin1Char('7')),
    };
    const CodeReader reader({CodeReader::Symbology::Qr});
    for (const QString &text : texts) {
        // The default size gives a 210 x 210 grayscale image.
        const QImage image = QrCodeImage::create(text);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(image.size(), QSize(210, 210));
        CodeReader::Code code;
        ASSERT_TRUE(reader.read(image, QRect(), &code)) << text.toStdString();
        EXPECT_EQ(code.text, text);
        // bytes holds the UTF-8 encoding of the text, including the Chinese text.
        EXPECT_EQ(code.bytes, text.toUtf8());
        EXPECT_EQ(code.eccLevel, QStringLiteral("M"));
    }
    // Empty text draws no image.
    EXPECT_TRUE(QrCodeImage::create(QString()).isNull());
}

TEST(QrCodeImageTest, ModulesAreWholeSharpSquaresWithAQuietZone)
{
    const QImage modules = QrCodeImage::modules(QStringLiteral("G20260301000123"));
    ASSERT_FALSE(modules.isNull());
    const int side = modules.width();
    EXPECT_EQ((side - 8 - 21) % 4, 0) << "a QR symbol is 21 + 4k modules plus 4 on each side";
    const QImage image = QrCodeImage::create(QStringLiteral("G20260301000123"));
    // Modules are scaled by a whole factor and centred. A 29-module side (21 + 8) gives factor 210
    // / 29 = 7 and offset (210 − 203) / 2 = 3.
    const int factor = 210 / side;
    const int offset = (210 - side * factor) / 2;
    QSet<int> greys;
    for (int y = 0; y < 210; ++y)
        for (int x = 0; x < 210; ++x)
            greys.insert(image.pixelColor(x, y).red());
    EXPECT_EQ(greys, (QSet<int>{0, 255})) << "no smoothing";
    for (int my = 0; my < side; ++my) {
        for (int mx = 0; mx < side; ++mx) {
            const bool dark = modules.pixelColor(mx, my).red() == 0;
            // The top-left and bottom-right pixels of each scaled module must both match that
            // module's colour.
            const QColor corner = image.pixelColor(offset + mx * factor, offset + my * factor);
            const QColor far = image.pixelColor(offset + mx * factor + factor - 1, offset + my * factor + factor - 1);
            ASSERT_EQ(corner.red() == 0, dark);
            ASSERT_EQ(far.red() == 0, dark);
        }
    }
}

TEST(CodeReaderTest, Code39Mod43LabelsLoseTheirCheckCharacter)
{
    using S = CodeReader::Symbology;
    // "12345" checks to "F" (1+2+3+4+5 = 15), "CODE-39" to "P" (12+24+13+14+36+3+9 = 111, mod 43 = 25).
    const struct
    {
        QList<S> asked;
        const char *label;
        bool read;
        const char *text;
        S symbology;
    } cases[] = {
        {CodeReader::scannerSymbologies(), "12345F", true, "12345", S::Code39Mod43},
        {CodeReader::scannerSymbologies(), "CODE-39P", true, "CODE-39", S::Code39Mod43},
        {CodeReader::scannerSymbologies(), "12345", true, "12345", S::Code39},
        {CodeReader::scannerSymbologies(), "12345G", true, "12345G", S::Code39},
        {{S::Code39}, "12345F", true, "12345F", S::Code39},
        {{S::Code39Mod43}, "12345F", true, "12345", S::Code39Mod43},
        {{S::Code39Mod43}, "12345G", false, "", S::Code39},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        CodeReader::Code code;
        ASSERT_EQ(CodeReader(c.asked).read(code39(c.label), QRect(), &code), c.read);
        if (!c.read)
            continue;
        EXPECT_EQ(code.text, QString::fromLatin1(c.text));
        EXPECT_EQ(code.symbology, c.symbology);
    }
}

TEST(CodeScanSessionTest, FrameWindowUnderAnAspectFilledView)
{
    const struct
    {
        QSize frame;
        QSize view;
        QRect window;
        QRect expected;
    } cases[] = {
        {QSize(750, 1334), QSize(375, 667), QRect(87, 60, 200, 200), QRect(174, 120, 400, 400)},
        // a landscape 1280x720 frame filling a portrait view: the sides are cut off
        {QSize(1280, 720), QSize(375, 667), QRect(87, 60, 200, 200), QRect(531, 64, 217, 217)},
        {QSize(640, 480), QSize(), QRect(), QRect(0, 0, 640, 480)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CodeScanSession::frameWindow(c.frame, c.view, c.window), c.expected);
}

TEST(CodeScanSessionTest, StillFramesAreReadInsideTheWindowOnlyAndOnce)
{
    const QSize view(375, 667);
    const QRect window(87, 60, 200, 200); // (174,120)-(574,520) in a 750x1334 frame
    const QImage qr = QrCodeImage::create(QStringLiteral("880001"), 300);
    const QImage bar = ean13("6901234567892", 300, 150);
    struct Case
    {
        const char *name;
        QList<QImage> frames;
        QStringList expected;
        int framesRead;
    };
    const Case cases[] = {
        {"QR inside", {scene({{QPoint(224, 170), qr}})}, {"880001"}, 1},
        {"EAN-13 inside", {scene({{QPoint(224, 240), bar}})}, {"6901234567892"}, 1},
        {"outside the window, then inside on the third frame",
         {scene({{QPoint(200, 800), qr}}), scene({}), scene({{QPoint(224, 170), qr}}), scene({{QPoint(224, 170), qr}})},
         {"880001"},
         3},
        {"never inside", {scene({{QPoint(200, 800), qr}}), scene({{QPoint(0, 1000), bar}})}, {}, 2},
    };
    for (const Case &c : cases) {
        StillImageFrameSource source(c.frames);
        CodeScanSession session(&source);
        session.setWindow(view, window);
        QStringList read;
        ASSERT_TRUE(session.start([&](const QString &text) { read << text; })) << c.name;
        // The session stops the source after a code, or the source runs out of frames; either ends
        // the wait.
        EXPECT_TRUE(
            EventLoopWaits::waitUntil([&] { return !source.isRunning() || source.delivered() == c.frames.size(); }));
        EXPECT_EQ(read, c.expected) << c.name;
        // Reading ends with the first frame that has a code inside the window, so the third-frame
        // case delivers 3 of its 4 frames.
        EXPECT_EQ(source.delivered(), c.framesRead) << c.name;
        if (!c.expected.isEmpty()) {
            EXPECT_FALSE(source.isRunning()) << c.name << ": the camera stops after the code";
        }
    }
}

TEST(CodeScanSessionTest, NoCameraIsTheDeniedPath)
{
    // A source with no frames acts as no camera: start fails and the callback is never called.
    StillImageFrameSource none;
    CodeScanSession session(&none);
    bool called = false;
    EXPECT_FALSE(session.start([&](const QString &) { called = true; }));
    EXPECT_FALSE(session.isRunning());
    // Only on a machine without a camera must a real camera source also fail to start.
    if (!CameraFrameSource::machineHasCamera()) {
        CameraFrameSource camera;
        CodeScanSession real(&camera);
        EXPECT_FALSE(real.start([&](const QString &) { called = true; }));
    }
    // Asking for the camera opened its library.
    EXPECT_TRUE(CameraFrameSource::isLoaded());
    EXPECT_FALSE(called);
}

// The bar code library is linked by no program of the app: it is opened with
// the first code drawn or read, and both go through it.
TEST(CodeEngineTest, TheFirstCodeOpensTheCodeLibrary)
{
    // Drawing this QR code is the first use, and it opens the code library.
    const QImage image = QrCodeImage::create(QStringLiteral("G20260301000123"));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(CodeEngineLoader::isLoaded());
    QString error;
    EXPECT_NE(CodeEngineLoader::engine(&error), nullptr);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    CodeReader::Code code;
    ASSERT_TRUE(CodeReader({CodeReader::Symbology::Qr}).read(image, QRect(), &code));
    EXPECT_EQ(code.text, QStringLiteral("G20260301000123"));
}
