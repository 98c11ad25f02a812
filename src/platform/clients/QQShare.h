#pragma once

#include <QString>
#include <QUrl>

// The QQ share interface. The QQ client does not exist on this machine, so
// the local interface reports it as not installed and sends nothing; a test
// may put a fake in its place.
class QQShare
{
public:
    struct NewsMessage
    {
        QString url;
        QString title;
        QString description;
        QString previewImageUrl;
    };

    virtual ~QQShare() = default;

    static QQShare &shared();
    // Not owned; nullptr brings the local interface back.
    static void setShared(QQShare *share);

    // Later sends go out under this id; an empty id unregisters.
    virtual void registerApp(const QString &appId) { m_appId = appId; }
    QString appId() const { return m_appId; }
    // "tencent" followed by the app id; empty while nothing is registered.
    QString urlScheme() const;

    virtual bool isQQInstalled() const { return false; }
    // True when the message was handed to the QQ client.
    virtual bool sendNews(const NewsMessage &message);

    // Takes only addresses QQ calls back with: scheme = urlScheme().
    virtual bool handleOpenURL(const QUrl &url);

private:
    QString m_appId;
};
