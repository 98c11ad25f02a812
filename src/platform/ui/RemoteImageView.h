#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class QNetworkAccessManager;
#include <QNetworkReply>

// A picture loaded from a web address, shown over a placeholder until it
// arrives. Loaded pictures are kept in memory as they arrived and on disk
// (under the app's caches folder), so a picture is fetched once; a view keeps
// it decoded only at the size it paints. Only http and https addresses are
// fetched; anything else keeps the placeholder. A picture that did not
// arrive is asked for again when its view is next shown.
class RemoteImageView : public QWidget
{
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill };

    explicit RemoteImageView(QWidget *parent = nullptr);
    ~RemoteImageView() override;

    // Shows placeholder at once, then the picture when it is available.
    void setImageWithURL(const QString &address, const QPixmap &placeholder = QPixmap());
    void setImage(const QPixmap &image);

    QString imageAddress() const { return m_address; }
    // The placeholder, or the loaded picture at its full size (decoded anew).
    QPixmap image() const;
    // The loaded picture's full size; invalid before it arrives.
    QSize imageSize() const { return m_loaded ? m_pictureSize : QSize(); }
    // The size in pixels of what the view keeps for painting: the picture at
    // the size last painted, or the placeholder.
    QSize keptPixelSize() const { return m_loaded ? m_painted.size() : m_image.size(); }
    // True once the picture of the address is shown (not the placeholder).
    bool hasLoadedImage() const { return m_loaded; }

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);

    // For pictures painted without a view of their own (table cells): the
    // picture of an address when it is in memory or on disk; otherwise a null
    // picture, and one fetch of the address starts that calls loaded (while
    // context lives) when the picture has arrived.
    static QPixmap cachedPixmap(const QString &address, QObject *context, std::function<void()> loaded);

    // Where the picture of an address is kept on disk.
    static QString cacheFilePath(const QString &address);
    // Drops the in-memory pictures (tests, memory pressure); the disk copies stay.
    static void clearMemoryCache();
    // Tests hand in their own network access; nullptr restores the shared one.
    static void setNetworkAccessManager(QNetworkAccessManager *manager);

signals:
    void imageLoaded(const QString &address);
    void imageFailed(const QString &address);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A picture's bytes as they arrived, and the format they are likely in.
    struct Arrival
    {
        QString address;
        QByteArray bytes;
        QByteArray format;
    };

    void cancel();
    void finished(QNetworkReply *reply, const QString &address);
    void take(const Arrival &arrival);
    void show(const QByteArray &bytes, QSize size, const QByteArray &format);

    QString m_address;
    QPixmap m_image;     // the placeholder or a picture set directly
    QByteArray m_bytes;  // the loaded picture as it arrived
    QByteArray m_format; // the format that read it
    QSize m_pictureSize; // and its full size
    QPixmap m_painted;   // the loaded picture decoded at the painted size
    bool m_loaded = false;
    bool m_failed = false; // the address's fetch ended without a picture
    ContentMode m_mode = ContentMode::ScaleToFill;
    QPointer<QNetworkReply> m_reply;
    QList<Arrival> m_arrived; // waiting to be read
};
