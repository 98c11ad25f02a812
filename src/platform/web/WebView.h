#pragma once

#include "platform/web/WebPage.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <memory>

class LoadFailedView;
class QStackedLayout;

// A web page inside a screen. The page, and with the first page the web
// engine itself, is made on the first load only: both are costly. Each page
// runs in an off-the-record profile of its own, so no cookie, cache or
// history reaches the disk. A failed load shows our own failure view.
class WebView : public QWidget
{
    Q_OBJECT
public:
    using PageFactory = std::function<WebPage *(QWidget *parent, const WebPageSettings &, WebPageEvents)>;
    using ScriptFunction = std::function<void(const QVariantList &arguments)>;

    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // These shape the page made by the next load; changed after a page is
    // made, the next load makes a new page.
    bool javaScriptEnabled() const { return m_settings.javaScriptEnabled; }
    void setJavaScriptEnabled(bool enabled);
    bool remoteContentAllowed() const { return m_settings.remoteContentAllowed; }
    void setRemoteContentAllowed(bool allowed);
    // With remote content off, still show pictures and style sheets from web addresses.
    bool webImagesAllowed() const { return m_settings.webImagesAllowed; }
    void setWebImagesAllowed(bool allowed);
    // Followed links stay out of the page and are told as linkActivated.
    bool linksOpenOutside() const { return m_settings.linksOpenOutside; }
    void setLinksOpenOutside(bool outside);
    // A global function the page can call by name, in the main frame of every
    // document this view loads. The handler runs on the main thread, after
    // the page's call has returned, so it may close the screen.
    void addScriptFunction(const QString &name, ScriptFunction handler);
    QStringList scriptFunctions() const { return m_settings.scriptFunctions; }

    // Web addresses (http, https) only; false, and nothing loaded, otherwise.
    // didStartLoad is told at once, also while the page is still to be made.
    bool loadRequest(const QUrl &url);
    // Service text as a page with no base address, never with the bridge.
    void loadHTMLString(const QString &html);
    // Runs a script in the page shown; result (if any) gets its value, an
    // invalid one when there is no page or the script failed.
    void evaluateJavaScript(const QString &script, std::function<void(const QVariant &)> result = {});
    // The same beside the page's own scripts: it reads the document (its
    // height, say) also from a page whose scripts are switched off.
    void evaluateDocumentScript(const QString &script, std::function<void(const QVariant &)> result);
    // The address shown now; empty before the first load and for a text.
    QUrl currentUrl() const;
    bool canGoBack() const;
    void goBack();
    void reload();

    // What was last asked for: an address, or empty for an HTML text.
    QUrl requestedUrl() const { return m_requested; }
    bool hasEngine() const { return m_page != nullptr; }
    bool isLoading() const { return m_loading; }
    WebPage *page() const { return m_page.get(); }
    // The failure view, while it is shown instead of the page.
    bool showsFailure() const;
    QString failureText() const;

    // Tests make fake pages; an empty factory brings back the web engine.
    static void setPageFactory(PageFactory factory);

signals:
    void didStartLoad();
    // A link the user followed, with linksOpenOutside on; any scheme: the owner checks it.
    void linkActivated(const QUrl &url);
    void didFinishLoad();
    // How far the page's load is, 0 to 100.
    void loadProgress(int percent);
    void didFailLoad(const QString &reason);

private:
    // Tells the load's start at once, then loads into the page (made first if need be).
    void startLoad();
    void loadIntoPage();
    bool ensurePage();
    void dropPage();
    void showFailure(const QString &text);
    void deliver(const QString &name, const QVariantList &arguments);

    WebPageSettings m_settings;
    QHash<QString, ScriptFunction> m_functions;
    std::unique_ptr<WebPage> m_page;
    bool m_loading = false;
    bool m_announced = false; // a load's start told before its page reported it
    bool m_pageDue = false;   // the engine's page is made on the next turn
    QUrl m_requested;
    QString m_html;
    bool m_isHtml = false;
    QStackedLayout *m_stack = nullptr;
    LoadFailedView *m_failure = nullptr;
    // Lets queued deliveries and page callbacks notice that the view is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
