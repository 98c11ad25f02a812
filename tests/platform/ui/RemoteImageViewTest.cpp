/*
 * Tests RemoteImageView, which shows a placeholder, fetches an http picture asynchronously, then
 * keeps it in a shared memory cache and in a disk file. PictureServer is a real loopback server
 * with a settable status and body and a request counter, so tests can prove that cache hits make
 * no request. HeldNetwork and HeldReply replace the network for a test, which then finishes a
 * reply exactly when it chooses. Each test starts with the memory cache cleared.
 */
#include "platform/ui/RemoteImageView.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The 4×3 size tells a loaded picture apart from the 2×2 placeholder.
QByteArray png(const QColor &color)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A loopback web server that answers every GET with one body and counts the requests.
class PictureServer : public QTcpServer
{
public:
    QByteArray body;
    int status = 200;
    int requests = 0;

    PictureServer()
    {
        // Port 0 lets the system pick a free port; address() reads it back through serverPort().
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several connections, so all pending ones are
            // drained.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request is not parsed: the answer goes out once a read holds the blank
                    // line ending the headers, so every path gets the same body.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // Counted only for answered requests; the tests compare this to show a cached
                    // picture was not fetched again.
                    ++requests;
                    // Content-Length and Connection: close tell the client where the body ends,
                    // whatever the status.
                    const QByteArray head = "HTTP/1.1 " + QByteArray::number(status)
                                            + " X\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                                            + QByteArray::number(body.size()) + "\r\n\r\n";
                    socket->write(head + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }
};

// A GET the test ends when it likes, with the body and type it gives.
class HeldReply : public QNetworkReply
{
public:
    // Opened read-only at once so the view can connect and read; nothing is readable until
    // answer().
    HeldReply(const QNetworkRequest &request, QObject *parent) : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
    }
    // Stores the body, sets status 200 and the type if one is given, then marks the reply finished
    // and emits finished(), so the view reads the whole body in one go. An empty type leaves
    // Content-Type unset.
    void answer(const QByteArray &body, const QByteArray &type)
    {
        m_body = body;
        if (!type.isEmpty())
            setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(type));
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setFinished(true);
        emit finished();
    }
    void abort() override { }
    // Unread body bytes plus whatever the base class buffers.
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    // Copies up to most bytes from the read position; with nothing left it returns -1 once
    // finished and 0 before. A 100-byte body read 64 at a time gives 64, then 36, then -1.
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 n = std::min<qint64>(most, m_body.size() - m_read);
        if (n <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

class HeldNetwork : public QNetworkAccessManager
{
public:
    QPointer<HeldReply> last;

protected:
    // Every operation gets a HeldReply; last keeps it for the test to answer and turns null if the
    // reply is deleted.
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        last = new HeldReply(request, this);
        return last;
    }
};

// Counts paint events to show when a sibling in the same window has repainted.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

class RemoteImageViewTest : public ::testing::Test
{
protected:
    // The memory cache is shared by all views, so earlier tests' entries are cleared first.
    void SetUp() override { RemoteImageView::clearMemoryCache(); }
    TestEnvironment env;
    PictureServer server;
};

// Grey 2×2, so its size alone shows the placeholder is still up.
QPixmap placeholder()
{
    QPixmap pixmap(2, 2);
    pixmap.fill(Qt::gray);
    return pixmap;
}

} // namespace

TEST_F(RemoteImageViewTest, LoadsOnceThenFromMemoryAndDisk)
{
    server.body = png(Qt::red);
    const QString address = server.address("/banner/1.png");

    RemoteImageView first;
    QSignalSpy loaded(&first, &RemoteImageView::imageLoaded);
    first.setImageWithURL(address, placeholder());
    // Loading is asynchronous, so right after the call the placeholder is shown.
    EXPECT_FALSE(first.hasLoadedImage());
    EXPECT_EQ(first.image().size(), QSize(2, 2)); // the placeholder until it arrives
    ASSERT_TRUE(loaded.wait(3000));
    EXPECT_EQ(first.image().size(), QSize(4, 3));
    const QFileInfo cached(RemoteImageView::cacheFilePath(address));
    EXPECT_TRUE(cached.exists());
    EXPECT_EQ(server.requests, 1);
    // Cached pictures and their folders are the owner's alone.
    constexpr QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // No group or other bit may be set, on the file or on its folder.
    EXPECT_FALSE(cached.permissions() & others);
    EXPECT_TRUE(cached.permissions() & QFile::ReadOwner);
    EXPECT_FALSE(QFileInfo(cached.absolutePath()).permissions() & others);

    RemoteImageView fromMemory;
    fromMemory.setImageWithURL(address, placeholder());
    EXPECT_TRUE(fromMemory.hasLoadedImage());

    // With memory cleared, the next view can only get the picture from its disk file.
    RemoteImageView::clearMemoryCache();
    RemoteImageView fromDisk;
    fromDisk.setImageWithURL(address, placeholder());
    EXPECT_TRUE(fromDisk.hasLoadedImage());
    EXPECT_EQ(fromDisk.image().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(server.requests, 1);
}

TEST_F(RemoteImageViewTest, FailuresAndOtherSchemesKeepThePlaceholder)
{
    // An error status must fire imageFailed, keep the placeholder and write no cache file.
    server.status = 404;
    server.body = "missing";
    RemoteImageView view;
    QSignalSpy failed(&view, &RemoteImageView::imageFailed);
    view.setImageWithURL(server.address("/nothing.png"), placeholder());
    ASSERT_TRUE(failed.wait(3000));
    EXPECT_FALSE(view.hasLoadedImage());
    EXPECT_EQ(view.image().size(), QSize(2, 2));
    EXPECT_FALSE(QFileInfo::exists(RemoteImageView::cacheFilePath(server.address("/nothing.png"))));

    // A picture answered with something that is not a picture is not cached either.
    server.status = 200;
    server.body = "<html>not a picture</html>";
    view.setImageWithURL(server.address("/page.png"), placeholder());
    ASSERT_TRUE(failed.wait(3000));
    EXPECT_FALSE(view.hasLoadedImage());

    const int asked = server.requests;
    // file, ftp, empty and unparsable addresses are refused without any request, so the count
    // stays at asked.
    for (const char *address : {"file:///etc/hostname", "ftp://127.0.0.1/x.png", "", "not an address"}) {
        view.setImageWithURL(QLatin1String(address), placeholder());
        EXPECT_FALSE(view.hasLoadedImage()) << address;
        EXPECT_EQ(view.image().size(), QSize(2, 2)) << address;
    }
    EXPECT_EQ(server.requests, asked);
}

// A tile's icon that could not be fetched (the picture server away) comes
// when its screen is shown again after the server is back, and a picture
// that arrived is not fetched again.
TEST_F(RemoteImageViewTest, APictureThatDidNotArriveIsAskedForAgainWhenShownAgain)
{
    server.status = 503;
    server.body = "away";
    const QString address = server.address("/tile/1.png");
    QWidget screen;
    auto *view = new RemoteImageView(&screen);
    QSignalSpy failed(view, &RemoteImageView::imageFailed);
    QSignalSpy loaded(view, &RemoteImageView::imageLoaded);
    screen.show();
    view->setImageWithURL(address, placeholder());
    ASSERT_TRUE(failed.wait(3000));
    EXPECT_EQ(server.requests, 1);

    // Hiding and showing the parent is the only retry trigger here; setImageWithURL is not called
    // again.
    screen.hide();
    server.status = 200;
    server.body = png(Qt::blue);
    screen.show();
    ASSERT_TRUE(loaded.wait(3000));
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(view->image().toImage().pixelColor(0, 0), QColor(Qt::blue));

    screen.hide();
    screen.show();
    // Gives any unwanted second fetch time to reach the server before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(server.requests, 2);
}

TEST_F(RemoteImageViewTest, ALaterAddressWinsOverAnEarlierOne)
{
    server.body = png(Qt::blue);
    RemoteImageView view;
    QSignalSpy loaded(&view, &RemoteImageView::imageLoaded);
    view.setImageWithURL(server.address("/a.png"), placeholder());
    view.setImageWithURL(server.address("/b.png"), placeholder());
    ASSERT_TRUE(loaded.wait(3000));
    // Both addresses may be fetched, but only the last one may report a load, and only once.
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.first().first().toString(), server.address("/b.png"));
    EXPECT_EQ(view.imageAddress(), server.address("/b.png"));
}

// A large picture in a small view: it shows whole at the view's size in each
// mode, while the view keeps it decoded only at that size; the full picture
// is still there for those who ask for it.
TEST_F(RemoteImageViewTest, ALargePictureIsKeptAtThePaintedSize)
{
    // Left half red, right half blue, so colours at sample points show how the picture was scaled
    // and placed.
    QImage large(400, 300, QImage::Format_ARGB32);
    large.fill(Qt::red);
    for (int y = 0; y < 300; ++y)
        for (int x = 200; x < 400; ++x)
            large.setPixelColor(x, y, Qt::blue);
    QBuffer buffer(&server.body);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "PNG");

    struct Case
    {
        RemoteImageView::ContentMode mode;
        QSize view;
        QSize painted;
        QPoint red, blue, empty;
    };
    // For a 40×60 view and a 400×300 picture: ScaleToFill stretches to 40×60; AspectFit scales by
    // min(0.1, 0.2)=0.1 to 40×30, centred with 15-pixel bands, so (20,5) is empty; AspectFill
    // scales by 0.2 to 80×60, cropped by 20 each side, so x=5 maps to 25 (red) and x=35 to 55
    // (blue).
    const Case cases[] = {
        {RemoteImageView::ContentMode::ScaleToFill, {40, 60}, {40, 60}, {5, 30}, {35, 30}, {-1, -1}},
        {RemoteImageView::ContentMode::AspectFit, {40, 60}, {40, 30}, {5, 30}, {35, 30}, {20, 5}},
        {RemoteImageView::ContentMode::AspectFill, {40, 60}, {80, 60}, {5, 30}, {35, 30}, {-1, -1}},
    };
    for (const Case &c : cases) {
        RemoteImageView view;
        view.setContentMode(c.mode);
        view.resize(c.view);
        QSignalSpy loaded(&view, &RemoteImageView::imageLoaded);
        view.setImageWithURL(server.address("/large.png"), placeholder());
        // After the first case the picture may come from cache at once, so the wait is only for a
        // real fetch.
        if (!view.hasLoadedImage()) {
            ASSERT_TRUE(loaded.wait(3000));
        }
        const QImage shown = view.grab().toImage();
        EXPECT_EQ(view.keptPixelSize(), c.painted) << int(c.mode);
        EXPECT_EQ(shown.pixelColor(c.red), QColor(Qt::red)) << int(c.mode);
        EXPECT_EQ(shown.pixelColor(c.blue), QColor(Qt::blue)) << int(c.mode);
        if (c.empty.x() >= 0) {
            EXPECT_NE(shown.pixelColor(c.empty), QColor(Qt::red)) << int(c.mode);
        }
        // keptPixelSize is the decoded copy kept for painting; imageSize and image() still report
        // the full 400×300.
        EXPECT_EQ(view.imageSize(), QSize(400, 300));
        EXPECT_EQ(view.image().size(), QSize(400, 300));
    }
    EXPECT_EQ(server.requests, 1);
}

// A drawing that states a size too large to decode whole is measured from its
// text, not drawn at that size: it shows at the view's size, from the network
// and again from disk.
TEST_F(RemoteImageViewTest, ADrawingLargerThanCanBeDecodedWholeShowsAtTheViewsSize)
{
    // The stated 30000×20000 has the viewBox's 3:2 shape, the same as the 30×20 view.
    server.body = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"20000\" viewBox=\"0 0 3 2\">"
                  "<rect width=\"3\" height=\"2\" fill=\"#ff0000\"/></svg>";
    const QString address = server.address("/huge.svg");
    // The first pass fetches and caches; clearing memory makes the second pass read the disk copy,
    // so the request count stays at one.
    for (const char *from : {"network", "disk"}) {
        SCOPED_TRACE(from);
        RemoteImageView::clearMemoryCache();
        RemoteImageView view;
        view.resize(30, 20);
        QSignalSpy loaded(&view, &RemoteImageView::imageLoaded);
        view.setImageWithURL(address, placeholder());
        if (!view.hasLoadedImage()) {
            ASSERT_TRUE(loaded.wait(3000));
        }
        EXPECT_EQ(view.imageSize(), QSize(30000, 20000));
        const QImage shown = view.grab().toImage();
        EXPECT_EQ(view.keptPixelSize(), QSize(30, 20));
        EXPECT_EQ(shown.pixelColor(15, 10), QColor(Qt::red));
    }
    EXPECT_EQ(server.requests, 1);
}

// The view's own window asked for a repaint just before the picture came: the
// repaint goes first, so a screen built at once shows before its pictures
// are read.
TEST_F(RemoteImageViewTest, APictureThatArrivesIsReadAfterTheRepaintAlreadyAskedFor)
{
    // The reply comes from HeldNetwork rather than a server, so the test picks the moment the
    // picture arrives.
    HeldNetwork network;
    RemoteImageView::setNetworkAccessManager(&network);
    QWidget window;
    window.resize(100, 50);
    auto *view = new RemoteImageView(&window);
    view->setGeometry(0, 0, 50, 50);
    auto *other = new PaintCounter(&window);
    other->setGeometry(50, 0, 50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A first paint of the sibling must have happened before counts are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->paints > 0; }, 3000));

    view->setImageWithURL(QStringLiteral("http://127.0.0.1:9/tile.png"), placeholder());
    ASSERT_TRUE(network.last);
    int paintsWhenLoaded = -1;
    // Records the sibling's paint count when imageLoaded fires; it must exceed the count before
    // update(), so the queued repaint ran before the picture was read.
    QObject::connect(view, &RemoteImageView::imageLoaded, view, [&] { paintsWhenLoaded = other->paints; });
    QSignalSpy loaded(view, &RemoteImageView::imageLoaded);
    const int paintsBefore = other->paints;
    other->update();
    network.last->answer(png(Qt::red), "image/png");
    // imageLoaded may already have fired inside answer(), so the count is checked before waiting.
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(3000));
    EXPECT_GT(paintsWhenLoaded, paintsBefore);
    EXPECT_EQ(view->imageSize(), QSize(4, 3));
    // Cleared before network is destroyed at the end of the test.
    RemoteImageView::setNetworkAccessManager(nullptr);
}

// The type a server names and the end of an address only say where to start
// reading: a picture they name wrongly still shows, from the network and again
// from disk.
TEST_F(RemoteImageViewTest, APictureShowsWhateverItsTypeOrAddressSays)
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"2\"><rect width=\"6\" "
                           "height=\"2\" fill=\"#00ff00\"/></svg>";
    struct Case
    {
        const char *path;
        QByteArray type;
        QByteArray body;
        QSize size;
    };
    // The expected size comes from the body alone: PNG bytes give 4×3 and the drawing 6×2, e.g.
    // "/c.jpg" with an SVG type and PNG bytes must still measure 4×3.
    const Case cases[] = {
        {"/a.png", "image/png", png(Qt::red), {4, 3}},
        {"/b.svg", "image/svg+xml", svg, {6, 2}},
        {"/c.jpg", "image/svg+xml", png(Qt::red), {4, 3}},
        {"/d.png", "image/png", svg, {6, 2}},
        {"/e", "application/octet-stream", svg, {6, 2}},
        {"/f.gif", "", png(Qt::red), {4, 3}},
        {"/g.svg", "text/plain; charset=utf-8", png(Qt::red), {4, 3}},
    };
    HeldNetwork network;
    RemoteImageView::setNetworkAccessManager(&network);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString address = QStringLiteral("http://127.0.0.1:9") + QLatin1String(c.path);
        RemoteImageView view;
        QSignalSpy loaded(&view, &RemoteImageView::imageLoaded);
        view.setImageWithURL(address, placeholder());
        ASSERT_TRUE(network.last);
        // An empty type sends no Content-Type, as for "/f.gif".
        network.last->answer(c.body, c.type);
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(3000));
        EXPECT_EQ(view.imageSize(), c.size);
        EXPECT_EQ(view.image().size(), c.size);

        // The disk copy stored by the first view must decode to the same size.
        RemoteImageView::clearMemoryCache();
        RemoteImageView fromDisk;
        fromDisk.setImageWithURL(address, placeholder());
        EXPECT_TRUE(fromDisk.hasLoadedImage());
        EXPECT_EQ(fromDisk.imageSize(), c.size);
    }
    RemoteImageView::setNetworkAccessManager(nullptr);
}
