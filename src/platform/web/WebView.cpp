#include "platform/web/WebView.h"

#include "platform/foundation/WebAddress.h"
#include "platform/net/PublicKeyPins.h"
#include "platform/ui/LoadFailedView.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebEngineLoader.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <utility>

namespace {

WebView::PageFactory &pageFactory()
{
    static WebView::PageFactory factory;
    return factory;
}

const QString kLoadFailed = QStringLiteral("网页加载失败，请检查网络后重试");
const QString kNoEngine = QStringLiteral("网页组件无法启动，暂时无法显示网页");
const QString kPageStopped = QStringLiteral("网页意外关闭，请重新加载");

} // namespace

WebView::WebView(QWidget *parent) : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    // The app's one failure view, with the page's own words.
    m_failure = new LoadFailedView(this);
    m_failure->setObjectName(QStringLiteral("webFailure"));
    m_failure->label()->setObjectName(QStringLiteral("webFailureText"));
    m_failure->reloadButton()->setObjectName(QStringLiteral("webRetry"));
    m_failure->reloadButton()->setCursor(Qt::PointingHandCursor);
    Theme::fill(m_failure, Theme::backgroundColor());
    m_stack->addWidget(m_failure);
    m_failure->hide();
    connect(m_failure, &LoadFailedView::reloadTapped, this, &WebView::reload);

    // Our pinned service may serve pages too; its own certificate is trusted there.
    m_settings.trustedPublicKeys = PublicKeyPins::fromConfig().keys();
}

WebView::~WebView()
{
    *m_alive = false;
    m_page.reset();
}

void WebView::setPageFactory(PageFactory factory)
{
    pageFactory() = std::move(factory);
}

void WebView::setJavaScriptEnabled(bool enabled)
{
    if (m_settings.javaScriptEnabled == enabled)
        return;
    m_settings.javaScriptEnabled = enabled;
    dropPage();
}

void WebView::setRemoteContentAllowed(bool allowed)
{
    if (m_settings.remoteContentAllowed == allowed)
        return;
    m_settings.remoteContentAllowed = allowed;
    dropPage();
}

void WebView::setWebImagesAllowed(bool allowed)
{
    if (m_settings.webImagesAllowed == allowed)
        return;
    m_settings.webImagesAllowed = allowed;
    dropPage();
}

void WebView::setLinksOpenOutside(bool outside)
{
    if (m_settings.linksOpenOutside == outside)
        return;
    m_settings.linksOpenOutside = outside;
    dropPage();
}

void WebView::addScriptFunction(const QString &name, ScriptFunction handler)
{
    if (!m_settings.scriptFunctions.contains(name)) {
        m_settings.scriptFunctions << name;
        dropPage();
    }
    m_functions.insert(name, std::move(handler));
}

void WebView::dropPage()
{
    // A page keeps its settings for life; the next load makes one with the new ones.
    m_page.reset();
    m_loading = false;
}

bool WebView::ensurePage()
{
    if (m_page)
        return true;
    WebPageEvents events;
    events.started = [this] {
        m_loading = true;
        if (m_stack->currentWidget() == m_failure)
            m_stack->setCurrentWidget(m_page->widget());
        // The load asked for was told when it was asked for.
        if (std::exchange(m_announced, false))
            return;
        emit didStartLoad();
    };
    events.finished = [this] {
        m_loading = false;
        m_announced = false;
        emit didFinishLoad();
    };
    events.progress = [this](int percent) { emit loadProgress(percent); };
    events.failed = [this](const QString &reason) {
        m_loading = false;
        m_announced = false;
        showFailure(reason == QLatin1String("terminated") ? kPageStopped : kLoadFailed);
        emit didFailLoad(reason);
    };
    events.linkActivated = [this](const QUrl &url) {
        QMetaObject::invokeMethod(
            this, [this, url] { emit linkActivated(url); }, Qt::QueuedConnection);
    };
    events.called = [this](const QString &name, const QVariantList &arguments) {
        // Only a document of the origin of the address this view was asked
        // to load may call the screen, not one a link or redirect led to.
        if (!m_page || !WebAddress::sameOrigin(m_page->url(), m_requested))
            return;
        // After the page's call has returned: a handler may close the screen and this view.
        QMetaObject::invokeMethod(
            this, [this, name, arguments] { deliver(name, arguments); }, Qt::QueuedConnection);
    };

    // A text from the service gets no bridge.
    WebPageSettings settings = m_settings;
    if (m_isHtml)
        settings.scriptFunctions.clear();

    if (pageFactory()) {
        m_page.reset(pageFactory()(this, settings, std::move(events)));
    } else {
        // Without the engine the loader has said why, once.
        WebPageFactoryFunction create = WebEngineLoader::factory();
        if (!create) {
            showFailure(kNoEngine);
            return false;
        }
        m_page.reset(create(this, settings, std::move(events)));
    }
    if (!m_page) {
        showFailure(kNoEngine);
        return false;
    }
    m_stack->addWidget(m_page->widget());
    m_stack->setCurrentWidget(m_page->widget());
    return true;
}

void WebView::showFailure(const QString &text)
{
    m_failure->label()->setText(text);
    m_stack->setCurrentWidget(m_failure);
    // Before any page the failure view is already the current one, kept hidden.
    m_failure->show();
}

bool WebView::showsFailure() const
{
    return m_stack->currentWidget() == m_failure && !m_failure->isHidden();
}

QString WebView::failureText() const
{
    return showsFailure() ? m_failure->label()->text() : QString();
}

bool WebView::loadRequest(const QUrl &url)
{
    if (!WebAddress::isWebAddress(url))
        return false;
    const bool wasHtml = m_isHtml;
    m_requested = url;
    m_isHtml = false;
    m_html.clear();
    if (wasHtml)
        m_page.reset(); // the text's page had no bridge
    startLoad();
    return true;
}

void WebView::loadHTMLString(const QString &html)
{
    const bool wasHtml = m_isHtml;
    m_requested = QUrl();
    m_isHtml = true;
    m_html = html;
    if (!wasHtml && !m_settings.scriptFunctions.isEmpty())
        m_page.reset(); // never the bridge for a text
    startLoad();
}

void WebView::startLoad()
{
    // The load counts from now, not from when the page reports it: making
    // the page (and with the first one, starting the engine) takes a while.
    if (!m_announced) {
        m_announced = true;
        m_loading = true;
        emit didStartLoad();
    }
    if (m_page || pageFactory()) {
        loadIntoPage();
        return;
    }
    // The engine's page is made on the next turn, after the window has shown
    // the screen and its busy indicator: making it holds the event loop.
    if (m_pageDue)
        return;
    m_pageDue = true;
    QTimer::singleShot(0, this, [this] {
        m_pageDue = false;
        if (QWidget *top = window(); top && top->isVisible())
            top->repaint();
        loadIntoPage();
    });
}

void WebView::loadIntoPage()
{
    if (!ensurePage()) {
        m_loading = false;
        m_announced = false;
        emit didFailLoad(QStringLiteral("no web engine"));
        return;
    }
    if (m_isHtml)
        m_page->loadHtml(m_html);
    else
        m_page->load(m_requested);
}

void WebView::reload()
{
    if (m_isHtml)
        loadHTMLString(m_html);
    else if (m_requested.isValid())
        loadRequest(m_requested);
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> result)
{
    if (!m_page) {
        if (result)
            result(QVariant());
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_page->runScript(script, [alive, result](const QVariant &value) {
        const std::shared_ptr<bool> live = alive.lock();
        if (result && live && *live)
            result(value);
    });
}

void WebView::evaluateDocumentScript(const QString &script, std::function<void(const QVariant &)> result)
{
    if (!m_page) {
        if (result)
            result(QVariant());
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_page->runDocumentScript(script, [alive, result](const QVariant &value) {
        const std::shared_ptr<bool> live = alive.lock();
        if (result && live && *live)
            result(value);
    });
}

QUrl WebView::currentUrl() const
{
    if (!m_page || m_isHtml)
        return QUrl();
    return m_page->url();
}

bool WebView::canGoBack() const
{
    return m_page && m_page->canGoBack();
}

void WebView::goBack()
{
    if (canGoBack())
        m_page->goBack();
}

void WebView::deliver(const QString &name, const QVariantList &arguments)
{
    const auto it = m_functions.constFind(name);
    if (it != m_functions.constEnd() && *it)
        (*it)(arguments);
}
