#include "platform/ui/RemoteImageView.h"

#include "platform/foundation/WebAddress.h"

#include "platform/foundation/AppDirectories.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSaveFile>
#include <QSet>

namespace {

constexpr int kMemoryCacheBytes = 32 * 1024 * 1024;
constexpr int kMaxDownloadBytes = 16 * 1024 * 1024;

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

void remember(const QString &address, const QImage &image)
{
    memoryCache().insert(address, new QImage(image), int(std::min<qsizetype>(image.sizeInBytes(), kMemoryCacheBytes)));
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
    QImage fromDisk;
    if (fromDisk.load(cacheFilePath(trimmed))) {
        remember(trimmed, fromDisk);
        return QPixmap::fromImage(fromDisk);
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

RemoteImageView::RemoteImageView(QWidget *parent) : QWidget(parent) {}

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

void RemoteImageView::setImage(const QPixmap &image)
{
    cancel();
    m_address.clear();
    m_loaded = false;
    m_image = image;
    update();
}

void RemoteImageView::setImageWithURL(const QString &address, const QPixmap &placeholder)
{
    cancel();
    m_address = address.trimmed();
    m_loaded = false;
    m_image = placeholder;
    update();

    const QUrl url(m_address);
    if (!isFetchable(url))
        return;
    if (const QImage *cached = memoryCache().object(m_address)) {
        show(*cached);
        return;
    }
    QImage fromDisk;
    if (fromDisk.load(cacheFilePath(m_address))) {
        remember(m_address, fromDisk);
        show(fromDisk);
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
    QImage image;
    const QByteArray bytes = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    if (bytes.isEmpty() || !image.loadFromData(bytes)) {
        if (address == m_address)
            emit imageFailed(address);
        return;
    }
    remember(address, image);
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
        show(image);
}

void RemoteImageView::show(const QImage &image)
{
    m_image = QPixmap::fromImage(image);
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
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect();
    if (m_mode == ContentMode::ScaleToFill) {
        painter.drawPixmap(area, m_image);
        return;
    }
    const QSize scaled = m_image.size().scaled(area.size(), m_mode == ContentMode::AspectFit
                                                                  ? Qt::KeepAspectRatio
                                                                  : Qt::KeepAspectRatioByExpanding);
    QRect target(QPoint(0, 0), scaled);
    target.moveCenter(area.center());
    painter.setClipRect(area);
    painter.drawPixmap(target, m_image);
}
