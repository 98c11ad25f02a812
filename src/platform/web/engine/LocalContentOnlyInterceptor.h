#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Lets a page load only what it carries itself (data:, about:, blob:);
// every request that would reach the network or the disk is blocked.
class LocalContentOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit LocalContentOnlyInterceptor(QObject *parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    static bool isLocalContent(const QUrl &url);
    int blockedCount() const { return m_blocked; }

private:
    int m_blocked = 0;
};
