#pragma once

#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

// Lets a page load only what it carries itself (data:, about:, blob:) and,
// when asked, pictures and style sheets from web addresses (http, https);
// every other request that would reach the network or the disk is blocked.
class LocalContentOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit LocalContentOnlyInterceptor(bool webImages = false, QObject *parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    static bool isLocalContent(const QUrl &url);
    static bool allows(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type, bool webImages);
    int blockedCount() const { return m_blocked; }

private:
    bool m_webImages = false;
    int m_blocked = 0;
};
