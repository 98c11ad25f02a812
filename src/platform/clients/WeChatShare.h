#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

// The WeChat share interface. The WeChat client does not exist on this
// machine, so the local interface reports it as not installed and sends
// nothing; a test may put a fake in its place.
class WeChatShare
{
public:
    enum class Scene { Session = 0, Timeline = 1 };

    struct WebPageMessage
    {
        QString title;
        QString description;
        QImage thumbnail;
        QString webpageUrl;
    };

    virtual ~WeChatShare() = default;

    static WeChatShare &shared();
    // Not owned; nullptr brings the local interface back.
    static void setShared(WeChatShare *share);

    // Later sends go out under this id; an empty id unregisters.
    virtual void registerApp(const QString &appId) { m_appId = appId; }
    QString appId() const { return m_appId; }
    // WeChat calls back under the app id itself (ids start with "wx");
    // a bare id gets the prefix. Empty while nothing is registered.
    QString urlScheme() const;

    virtual bool isWXAppInstalled() const { return false; }
    // True when the message was handed to the WeChat client.
    virtual bool sendWebPage(const WebPageMessage &message, Scene scene);

    // Takes only addresses WeChat calls back with: scheme = urlScheme().
    virtual bool handleOpenURL(const QUrl &url);

private:
    QString m_appId;
};
