/*
 * Implements WebPage over a Qt WebEngine view with a profile of its own, built entirely in the
 * constructor from settings that stay fixed for the page's life. The engine's loading states,
 * progress, render-process ends and bridge calls become calls of the matching WebPageEvents
 * callbacks, each skipped when that callback is empty. A certificate error is rejected unless the
 * first certificate's public key is one of the trusted keys. pcCreateEngineWebPage is the exported
 * function through which the library hands out pages.
 */
#include "EngineWebPage.h"

#include "LocalContentOnlyInterceptor.h"
#include "ScriptBridge.h"
#include "WebAddressOnlyPage.h"

#include <QGuiApplication>
#include <QSslCertificate>
#include <QSslKey>
#include <QWebChannel>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

EngineWebPage::EngineWebPage(QWidget *parent, WebPageSettings settings, WebPageEvents events)
    : m_settings(std::move(settings)), m_events(std::move(events))
{
    // A profile without a storage name keeps everything in memory.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // The interceptor is a child of the profile and is given webImagesAllowed.
    if (!m_settings.remoteContentAllowed)
        m_profile->setUrlRequestInterceptor(new LocalContentOnlyInterceptor(m_settings.webImagesAllowed, m_profile));

    // The view is a child of the given widget, not of this object, so the destructor deletes it
    // explicitly.
    m_view = new QWebEngineView(parent);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    // The page is a child of the view and uses the private profile, so it is deleted with the
    // view.
    auto *page = new WebAddressOnlyPage(m_profile, m_view);
    if (m_settings.linksOpenOutside)
        page->setLinkHandler([this](const QUrl &url) {
            if (m_events.linkActivated)
                m_events.linkActivated(url);
        });
    m_page = page;
    m_view->setPage(m_page);

    QWebEngineSettings *s = m_page->settings();
    // This is the only engine setting taken from WebPageSettings; the settings below are the same
    // for every page.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, m_settings.javaScriptEnabled);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    // A page that names no face (service HTML) is set in the app's face, not in the engine's serif.
    s->setFontFamily(QWebEngineSettings::StandardFont, QGuiApplication::font().family());
    // Links to an app's own scheme are not handed to the desktop.
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    // loadingChanged turns each loading state into started, finished or failed.
    connect(m_page, &QWebEnginePage::loadingChanged, this, &EngineWebPage::loadingChanged);
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int percent) {
        if (m_events.progress)
            m_events.progress(percent);
    });
    connect(m_page, &QWebEnginePage::certificateError, this, &EngineWebPage::certificateError);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // A normal exit is not a failure. Any other end of the render process reports the
                // reason "terminated".
                if (status != QWebEnginePage::NormalTerminationStatus && m_events.failed)
                    m_events.failed(QStringLiteral("terminated"));
            });
    // Without script functions, no channel and no page script are installed, so the page has no
    // bridge.
    if (!m_settings.scriptFunctions.isEmpty())
        installBridge();
}

EngineWebPage::~EngineWebPage()
{
    // The page must go before the profile it was made in.
    delete m_view;
    m_view = nullptr;
    delete m_profile;
}

void EngineWebPage::installBridge()
{
    auto *bridge = new ScriptBridge(
        m_settings.scriptFunctions,
        [this](const QString &name, const QVariantList &arguments) {
            if (m_events.called)
                m_events.called(name, arguments);
        },
        this);
    m_channel = new QWebChannel(this);
    // The bridge is a child of this object, and page scripts reach it under
    // ScriptBridge::objectName().
    m_channel->registerObject(ScriptBridge::objectName(), bridge);
    // The channel lives in the main world, the same world as the injected script below.
    m_page->setWebChannel(m_channel, QWebEngineScript::MainWorld);

    // Runs as every document of the main frame is made, so the functions
    // are there again after each load, reload and link followed.
    QWebEngineScript script;
    script.setName(QStringLiteral("pc-script-bridge"));
    script.setSourceCode(ScriptBridge::pageScript(m_settings.scriptFunctions));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    // Sub-frames get no functions, so only main-frame documents can call them.
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);
}

void EngineWebPage::loadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        if (m_events.started)
            m_events.started();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (m_events.finished)
            m_events.finished();
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (m_events.failed)
            m_events.failed(info.errorString());
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // Replaced by the next load, which reports itself.
        break;
    }
}

void EngineWebPage::certificateError(const QWebEngineCertificateError &error)
{
    // Our pinned service's own certificate is the trust anchor, as for its API.
    const QList<QSslCertificate> chain = error.certificateChain();
    // A copy is needed because acceptCertificate and rejectCertificate are not const.
    QWebEngineCertificateError handle = error;
    if (!chain.isEmpty()) {
        // Only the first certificate of the chain is checked, compared by its DER-encoded public
        // key. An empty key never matches.
        const QByteArray key = chain.first().publicKey().toDer();
        if (!key.isEmpty() && m_settings.trustedPublicKeys.contains(key)) {
            handle.acceptCertificate();
            return;
        }
    }
    // Every other case, an empty chain included, refuses the certificate.
    handle.rejectCertificate();
}

QWidget *EngineWebPage::widget()
{
    return m_view;
}

void EngineWebPage::load(const QUrl &url)
{
    m_page->load(url);
}

void EngineWebPage::loadHtml(const QString &html)
{
    m_page->setHtml(html, QUrl());
}

void EngineWebPage::runScript(const QString &script, std::function<void(const QVariant &)> result)
{
    // The main world shares the page's own globals. The wrapper lets an empty result callback be
    // passed.
    m_page->runJavaScript(script, QWebEngineScript::MainWorld, [result](const QVariant &value) {
        if (result)
            result(value);
    });
}

void EngineWebPage::runDocumentScript(const QString &script, std::function<void(const QVariant &)> result)
{
    // ApplicationWorld is separate from the page's world, so the script does not see the page's
    // script globals.
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [result](const QVariant &value) {
        if (result)
            result(value);
    });
}

QUrl EngineWebPage::url() const
{
    return m_page->url();
}

bool EngineWebPage::canGoBack() const
{
    return m_page->history()->canGoBack();
}

void EngineWebPage::goBack()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

// The library's one entry point, looked up by name when it is opened.
extern "C" Q_DECL_EXPORT WebPage *pcCreateEngineWebPage(QWidget *parent, const WebPageSettings &settings,
                                                        WebPageEvents events)
{
    // The caller owns the returned page. The settings are copied into it and the events are moved.
    return new EngineWebPage(parent, settings, std::move(events));
}
