#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

// What a page may do, fixed when the page is made.
struct WebPageSettings
{
    // Off: the page's own scripts do not run (scripts the app runs still do).
    bool javaScriptEnabled = true;
    // Off: the page shows only what it carries; nothing is fetched.
    bool remoteContentAllowed = true;
    // With remote content off: pictures and style sheets from web addresses
    // (http, https) still load; nothing else does.
    bool webImagesAllowed = false;
    // The global functions the page may call; none means no script bridge at all.
    QStringList scriptFunctions;
    // On: a link the user follows in the main frame is not loaded in the
    // page; the owner hears it (linkActivated) and decides where it opens.
    bool linksOpenOutside = false;
    // DER public keys of servers whose own certificates are trusted (our
    // pinned service); any other certificate error refuses the page.
    QList<QByteArray> trustedPublicKeys;
};

// What a page reports to its owner, always on the main thread.
struct WebPageEvents
{
    std::function<void()> started;
    std::function<void()> finished;
    // How far the load is, 0 to 100.
    std::function<void(int percent)> progress;
    std::function<void(const QString &reason)> failed;
    // A call of one of the settings' script functions from the main frame.
    std::function<void(const QString &name, const QVariantList &arguments)> called;
    // A followed link, with linksOpenOutside on.
    std::function<void(const QUrl &url)> linkActivated;
};

// One web page: the engine's view of it and what a screen asks of it. The
// real one lives in the web engine's own library, opened with the first page;
// tests put a fake in its place.
class WebPage
{
public:
    virtual ~WebPage() = default;

    // The view to put into the screen; owned by the page's parent widget.
    virtual QWidget *widget() = 0;

    virtual void load(const QUrl &url) = 0;
    // The text as a page with no base address: no local files, no bridge.
    virtual void loadHtml(const QString &html) = 0;
    // Runs a script in the page; result gets its value (invalid on an error).
    virtual void runScript(const QString &script, std::function<void(const QVariant &)> result) = 0;
    // Runs a script in a world of its own beside the page's: it sees the
    // document, not the page's scripts, and runs where those are switched off.
    virtual void runDocumentScript(const QString &script, std::function<void(const QVariant &)> result)
    {
        runScript(script, std::move(result));
    }
    // The address of the page shown (a data: address for an HTML text).
    virtual QUrl url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
};

// The entry point of the web engine's library.
using WebPageFactoryFunction = WebPage *(*)(QWidget *parent, const WebPageSettings &settings, WebPageEvents events);
#define PC_WEB_PAGE_FACTORY_SYMBOL "pcCreateEngineWebPage"
