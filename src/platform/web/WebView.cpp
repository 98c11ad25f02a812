#include "accounts/WebView.h"

#include "accounts/LocalContentOnlyInterceptor.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

WebView::WebView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

WebView::~WebView()
{
    // The page must go before the profile it was made in.
    delete m_view;
    m_view = nullptr;
    delete m_profile;
}

bool WebView::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void WebView::setJavaScriptEnabled(bool enabled)
{
    m_javaScript = enabled;
    applySettings();
}

void WebView::setRemoteContentAllowed(bool allowed)
{
    m_remote = allowed;
    applySettings();
}

QWebEnginePage *WebView::page() const
{
    return m_view ? m_view->page() : nullptr;
}

void WebView::ensureEngine()
{
    if (m_view)
        return;
    // A profile without a storage name keeps everything in memory.
    m_profile = new QWebEngineProfile(this);
    m_view = new QWebEngineView(this);
    auto *page = new QWebEnginePage(m_profile, m_view);
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(m_view);
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        m_loading = true;
        emit didStartLoad();
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loading = false;
        if (ok)
            emit didFinishLoad();
        else
            emit didFailLoad();
    });
    applySettings();
}

void WebView::applySettings()
{
    if (!m_view)
        return;
    QWebEnginePage *page = m_view->page();
    QWebEngineSettings *settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, m_javaScript);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    if (m_remote) {
        page->setUrlRequestInterceptor(nullptr);
    } else {
        if (!m_interceptor)
            m_interceptor = new LocalContentOnlyInterceptor(this);
        page->setUrlRequestInterceptor(m_interceptor);
    }
}

bool WebView::loadRequest(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    ensureEngine();
    m_requested = url;
    m_view->load(url);
    return true;
}

void WebView::loadHTMLString(const QString &html)
{
    ensureEngine();
    m_requested = QUrl();
    m_view->setHtml(html, QUrl());
}
