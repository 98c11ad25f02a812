/*
 * Plays a web page without an engine: it records the URLs, HTML and scripts a screen hands it, and
 * keeps a history list that drives url(), canGoBack() and goBack(). Tests raise page events
 * through progress, finishLoad, failLoad, call and clickLink, which forward to the WebPageEvents
 * callbacks that are set. A process-wide list tracks every page from construction to destruction.
 * FakeWebPages installs a factory in WebView that builds these pages and removes it when
 * destroyed.
 */
#include "support/FakeWebPage.h"

#include "platform/web/WebView.h"

#include <QWidget>

namespace {
QList<FakeWebPage *> &livePages()
{
    // A function-local static shared by all pages. It is newest last because pages are appended on
    // construction.
    static QList<FakeWebPage *> pages;
    return pages;
}
} // namespace

FakeWebPage::FakeWebPage(QWidget *parent, WebPageSettings settings, WebPageEvents events)
    : m_settings(std::move(settings)), m_events(std::move(events)), m_widget(new QWidget(parent))
{
    m_widget->setObjectName(QStringLiteral("fakeWebPage"));
    livePages() << this;
}

FakeWebPage::~FakeWebPage()
{
    livePages().removeOne(this);
    // The QPointer is null if the parent already deleted the widget, and deleting null does
    // nothing.
    delete m_widget.data();
}

QWidget *FakeWebPage::widget()
{
    return m_widget;
}

void FakeWebPage::load(const QUrl &url)
{
    m_loads << url;
    m_history << url;
    if (m_events.started)
        m_events.started();
}

void FakeWebPage::clickLink(const QUrl &url)
{
    if (m_settings.linksOpenOutside) {
        if (m_events.linkActivated)
            m_events.linkActivated(url);
        return;
    }
    load(url);
}

void FakeWebPage::loadHtml(const QString &html)
{
    m_html << html;
    // An HTML load adds a data URL to history, so url() and goBack() count it like a navigation.
    m_history << QUrl(QStringLiteral("data:text/html;charset=UTF-8,"));
    if (m_events.started)
        m_events.started();
}

void FakeWebPage::runScript(const QString &script, std::function<void(const QVariant &)> result)
{
    m_scripts << script;
    // As the engine: with the page's scripts off, the page's world answers nothing.
    if (result)
        result(scriptResult && settings().javaScriptEnabled ? scriptResult(script) : QVariant());
}

void FakeWebPage::runDocumentScript(const QString &script, std::function<void(const QVariant &)> result)
{
    m_scripts << script;
    if (result)
        result(scriptResult ? scriptResult(script) : QVariant());
}

void FakeWebPage::goBack()
{
    ++m_backSteps;
    // The first entry is never removed, yet every call still counts a back step.
    if (m_history.size() > 1)
        m_history.removeLast();
}

void FakeWebPage::progress(int percent)
{
    if (m_events.progress)
        m_events.progress(percent);
}

void FakeWebPage::finishLoad()
{
    if (m_events.finished)
        m_events.finished();
}

void FakeWebPage::failLoad(const QString &reason)
{
    if (m_events.failed)
        m_events.failed(reason);
}

bool FakeWebPage::call(const QString &name, const QVariantList &arguments)
{
    // Only names listed in scriptFunctions reach the owner.
    if (!m_settings.scriptFunctions.contains(name))
        return false;
    if (m_events.called)
        m_events.called(name, arguments);
    return true;
}

FakeWebPages::FakeWebPages()
{
    WebView::setPageFactory([](QWidget *parent, const WebPageSettings &settings, WebPageEvents events) -> WebPage * {
        return new FakeWebPage(parent, settings, std::move(events));
    });
}

FakeWebPages::~FakeWebPages()
{
    // An empty factory hands page creation back to WebView.
    WebView::setPageFactory({});
}

QList<FakeWebPage *> FakeWebPages::pages() const
{
    return livePages();
}

FakeWebPage *FakeWebPages::last() const
{
    return livePages().isEmpty() ? nullptr : livePages().last();
}

FakeWebPage *FakeWebPages::of(const WebView *view)
{
    return view ? dynamic_cast<FakeWebPage *>(view->page()) : nullptr;
}
