#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class LocalContentOnlyInterceptor;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// A web page inside a screen. The browser engine is created on the first
// load only (it is costly), in an off-the-record profile of its own, so no
// cookie, cache or history reaches the disk.
class WebView : public QWidget
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Both apply to loads that start after the call.
    bool javaScriptEnabled() const { return m_javaScript; }
    void setJavaScriptEnabled(bool enabled);
    // Off: the page shows only what it carries; nothing is fetched.
    bool remoteContentAllowed() const { return m_remote; }
    void setRemoteContentAllowed(bool allowed);

    // Web addresses (http, https) only; false, and nothing loaded, otherwise.
    bool loadRequest(const QUrl &url);
    // The text as a page with no base address.
    void loadHTMLString(const QString &html);

    // What was last asked for: an address, or empty for an HTML text.
    QUrl requestedUrl() const { return m_requested; }
    bool hasEngine() const { return m_view != nullptr; }
    bool isLoading() const { return m_loading; }
    // The engine's view and page, nullptr before the first load.
    QWebEngineView *engineView() const { return m_view; }
    QWebEnginePage *page() const;

    static bool isWebAddress(const QUrl &url);

signals:
    void didStartLoad();
    void didFinishLoad();
    void didFailLoad();

private:
    void ensureEngine();
    void applySettings();

    bool m_javaScript = true;
    bool m_remote = true;
    bool m_loading = false;
    QUrl m_requested;
    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_view = nullptr;
    LocalContentOnlyInterceptor *m_interceptor = nullptr;
};
