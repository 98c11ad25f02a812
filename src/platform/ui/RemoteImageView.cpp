#include "platform/ui/RemoteImageView.h"

#include "platform/foundation/WebAddress.h"

#include "platform/foundation/AppDirectories.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSaveFile>
#include <QSet>

namespace {

constexpr int kMemoryCacheBytes = 32 * 1024 * 1024;
constexpr int kMaxDownloadBytes = 16 * 1024 * 1024;

// A picture as it arrived, with its full size and the format that read it.
struct Encoded
{
    QByteArray bytes;
    QSize size;
    QByteArray format;
};

// Pictures as they arrived: small, and decoded by each view at its own size.
QCache<QString, Encoded> &encodedCache()
{
    static QCache<QString, Encoded> cache(kMemoryCacheBytes);
    return cache;
}

// Decoded pictures for cells painted without a view of their own.
QCache<QString, QImage> &memoryCache()
{
    static QCache<QString, QImage> cache(kMemoryCacheBytes);
    return cache;
}

QPointer<QNetworkAccessManager> &injectedManager()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

QNetworkAccessManager *networkManager()
{
    if (injectedManager())
        return injectedManager();
    static QNetworkAccessManager *shared = new QNetworkAccessManager;
    return shared;
}

bool isFetchable(const QUrl &url)
{
    return WebAddress::isWebAddress(url);
}

// The format a picture is likely in, from the type its server named or the
// end of its address: a reader told the format opens that format's plugin
// alone, where one left to guess opens every picture plugin Qt has (and the
// libraries behind them) to ask each. Empty when neither says.
QByteArray formatHint(const QString &address, const QByteArray &contentType = QByteArray())
{
    static const QHash<QByteArray, QByteArray> byName{{"svg", "svg"},
                                                      {"svg+xml", "svg"},
                                                      {"png", "png"},
                                                      {"jpg", "jpeg"},
                                                      {"jpeg", "jpeg"},
                                                      {"gif", "gif"},
                                                      {"webp", "webp"},
                                                      {"bmp", "bmp"},
                                                      {"ico", "ico"},
                                                      {"x-icon", "ico"},
                                                      {"vnd.microsoft.icon", "ico"}};
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    if (type.startsWith("image/"))
        if (const auto it = byName.constFind(type.mid(6)); it != byName.constEnd())
            return *it;
    const QString path = QUrl(address).path();
    const QByteArray suffix = path.mid(path.lastIndexOf(u'.') + 1).toLower().toLatin1();
    return path.contains(u'.') ? byName.value(suffix) : QByteArray();
}

// A reader of the bytes in the given format, or guessing it when the format
// is empty or does not read them. Told a format, Qt's reader asks that
// format's plugin alone only while it guesses nothing.
struct PictureReader
{
    PictureReader(const QByteArray &bytes, const QByteArray &format)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(format.isEmpty());
        if (!format.isEmpty() && !reader.canRead()) {
            reader.setDevice(nullptr);
            buffer.seek(0);
            reader.setFormat(QByteArray());
            reader.setAutoDetectImageFormat(true);
            reader.setDevice(&buffer);
        }
    }
    QBuffer buffer;
    QImageReader reader;
};

// The picture in the bytes, at its full size or scaled to the given one.
QImage decoded(const QByteArray &bytes, const QByteArray &format, const QSize &scaled = QSize())
{
    PictureReader picture(bytes, format);
    if (scaled.isValid())
        picture.reader.setScaledSize(scaled);
    return picture.reader.read();
}

// The size of the picture in the bytes, from its header where the format
// tells it (a drawing is measured, not drawn); invalid when the bytes are no
// picture. The whole picture is decoded only to find a size the header lacks.
QSize pictureSize(const QByteArray &bytes, QByteArray *format)
{
    PictureReader picture(bytes, *format);
    if (!picture.reader.canRead())
        return QSize();
    *format = picture.reader.format();
    const QSize size = picture.reader.size();
    return size.isValid() ? size : decoded(bytes, *format).size();
}

void remember(const QString &address, const QImage &image)
{
    memoryCache().insert(address, new QImage(image), int(std::min<qsizetype>(image.sizeInBytes(), kMemoryCacheBytes)));
}

void rememberEncoded(const QString &address, const Encoded &picture)
{
    encodedCache().insert(address, new Encoded(picture),
                          int(std::min<qsizetype>(picture.bytes.size(), kMemoryCacheBytes)));
}

// The picture of an address from memory or disk; empty bytes when there is none.
Encoded storedPicture(const QString &address, QImage *image = nullptr)
{
    if (const Encoded *cached = encodedCache().object(address)) {
        if (image)
            *image = decoded(cached->bytes, cached->format);
        return *cached;
    }
    QFile file(RemoteImageView::cacheFilePath(address));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDownloadBytes)
        return {};
    Encoded stored{file.readAll(), QSize(), formatHint(address)};
    if (image) {
        PictureReader picture(stored.bytes, stored.format);
        *image = picture.reader.read();
        stored.format = picture.reader.format();
        stored.size = image->size();
    } else {
        stored.size = pictureSize(stored.bytes, &stored.format);
    }
    if (stored.size.isEmpty())
        return {};
    rememberEncoded(address, stored);
    return stored;
}

QEvent::Type arrivalEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// The addresses being fetched for painted cells, each once.
QSet<QString> &cellFetches()
{
    static QSet<QString> fetches;
    return fetches;
}

} // namespace

QPixmap RemoteImageView::cachedPixmap(const QString &address, QObject *context, std::function<void()> loaded)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed);
    if (!isFetchable(url))
        return QPixmap();
    if (const QImage *cached = memoryCache().object(trimmed))
        return QPixmap::fromImage(*cached);
    QImage stored;
    if (!storedPicture(trimmed, &stored).bytes.isEmpty() && !stored.isNull()) {
        remember(trimmed, stored);
        return QPixmap::fromImage(stored);
    }
    if (cellFetches().contains(trimmed))
        return QPixmap();
    cellFetches().insert(trimmed);
    // A hidden view does the fetching and caching, then goes.
    auto *fetcher = new RemoteImageView;
    QPointer<QObject> guard(context);
    const auto done = [fetcher, trimmed, guard, loaded] {
        cellFetches().remove(trimmed);
        fetcher->deleteLater();
        if (guard && loaded)
            loaded();
    };
    QObject::connect(fetcher, &RemoteImageView::imageLoaded, fetcher, done);
    QObject::connect(fetcher, &RemoteImageView::imageFailed, fetcher, done);
    fetcher->setImageWithURL(trimmed);
    return QPixmap();
}

RemoteImageView::RemoteImageView(QWidget *parent) : QWidget(parent)
{ }

RemoteImageView::~RemoteImageView()
{
    cancel();
}

QString RemoteImageView::cacheFilePath(const QString &address)
{
    const QByteArray hash = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(AppDirectories::caches()).filePath(QStringLiteral("RemoteImages/") + QString::fromLatin1(hash));
}

void RemoteImageView::clearMemoryCache()
{
    memoryCache().clear();
    encodedCache().clear();
}

void RemoteImageView::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    injectedManager() = manager;
}

void RemoteImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

QPixmap RemoteImageView::image() const
{
    return m_loaded ? QPixmap::fromImage(decoded(m_bytes, m_format)) : m_image;
}

void RemoteImageView::setImage(const QPixmap &image)
{
    cancel();
    m_address.clear();
    m_loaded = false;
    m_failed = false;
    m_bytes.clear();
    m_painted = QPixmap();
    m_image = image;
    update();
}

void RemoteImageView::setImageWithURL(const QString &address, const QPixmap &placeholder)
{
    cancel();
    m_address = address.trimmed();
    m_loaded = false;
    m_failed = false;
    m_bytes.clear();
    m_painted = QPixmap();
    m_image = placeholder;
    update();

    const QUrl url(m_address);
    if (!isFetchable(url))
        return;
    const Encoded stored = storedPicture(m_address);
    if (!stored.bytes.isEmpty()) {
        show(stored.bytes, stored.size, stored.format);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = networkManager()->get(request);
    m_reply = reply;
    const QString wanted = m_address;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxDownloadBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, wanted] { finished(reply, wanted); });
}

void RemoteImageView::finished(QNetworkReply *reply, const QString &address)
{
    reply->deleteLater();
    if (m_reply == reply)
        m_reply = nullptr;
    const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    // Read after any repaint already asked for: a screen just built shows
    // before the pictures that arrive meanwhile are looked at.
    m_arrived.append(
        {address, bytes, formatHint(address, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray())});
    QCoreApplication::postEvent(this, new QEvent(arrivalEvent()), Qt::LowEventPriority);
}

bool RemoteImageView::event(QEvent *event)
{
    // Shown again after a fetch that failed (the network was away): one more try.
    if (event->type() == QEvent::Show && m_failed && !m_reply)
        setImageWithURL(m_address, m_image);
    if (event->type() != arrivalEvent())
        return QWidget::event(event);
    if (!m_arrived.isEmpty())
        take(m_arrived.takeFirst());
    return true;
}

void RemoteImageView::take(const Arrival &arrival)
{
    const QString &address = arrival.address;
    const QByteArray &bytes = arrival.bytes;
    Encoded picture{bytes, QSize(), arrival.format};
    picture.size = bytes.isEmpty() ? QSize() : pictureSize(bytes, &picture.format);
    const QSize size = picture.size;
    if (size.isEmpty()) {
        if (address == m_address) {
            m_failed = true;
            emit imageFailed(address);
        }
        return;
    }
    rememberEncoded(address, picture);
    const QString path = cacheFilePath(address);
    AppDirectories::makePath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // What a person looks at (their head picture among them) is theirs alone.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(bytes);
        file.commit();
    }
    if (address == m_address)
        show(bytes, size, picture.format);
}

void RemoteImageView::show(const QByteArray &bytes, QSize size, const QByteArray &format)
{
    m_bytes = bytes;
    m_format = format;
    m_pictureSize = size;
    m_painted = QPixmap();
    m_image = QPixmap();
    m_loaded = true;
    update();
    emit imageLoaded(m_address);
}

void RemoteImageView::cancel()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void RemoteImageView::paintEvent(QPaintEvent *)
{
    const QSize size = m_loaded ? m_pictureSize : m_image.size();
    if (size.isEmpty())
        return;
    const QRect area = rect();
    QRect target = area;
    if (m_mode != ContentMode::ScaleToFill) {
        target.setSize(size.scaled(area.size(), m_mode == ContentMode::AspectFit ? Qt::KeepAspectRatio
                                                                                 : Qt::KeepAspectRatioByExpanding));
        target.moveCenter(area.center());
    }
    if (target.isEmpty())
        return;
    if (m_loaded) {
        // Decoded at the painted size: a large picture in a small view costs only what shows.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
        if (m_painted.size() != pixels) {
            m_painted = QPixmap::fromImage(decoded(m_bytes, m_format, pixels));
            m_painted.setDevicePixelRatio(ratio);
        }
    }
    const QPixmap &picture = m_loaded ? m_painted : m_image;
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(area);
    painter.drawPixmap(target, picture);
}
