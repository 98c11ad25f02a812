/*
 * Counts the load starts and endings of the screen's page views into one busy wait on its
 * BusyCover, and keeps a list of the pages so that failed ones can load again. page() sets up a
 * view and follows it; follow() adds it to the list through keep() and hooks its load signals;
 * setWaiting() turns the count's first start and last ending into a single begin/end pair.
 */
#include "common/PageFollowing.h"

#include "common/BusyCover.h"
#include "platform/web/WebView.h"

PageFollowing::PageFollowing(QWidget *screen, BusyCover &busy) : m_screen(screen), m_busy(busy)
{ }

// The load callbacks hold only a weak pointer to this flag. Once the member is destroyed with this
// object they find it expired and touch nothing.
PageFollowing::~PageFollowing()
{
    *m_alive = false;
}

WebView *PageFollowing::page(QWidget *parent, Content content)
{
    auto *view = new WebView(parent);
    view->setObjectName(QStringLiteral("webView"));
    // Only an address page keeps the view's defaults. Both kinds of text lose script and remote
    // content, and only hospital text keeps web images.
    if (content != Content::Address) {
        view->setJavaScriptEnabled(false);
        view->setRemoteContentAllowed(false);
        view->setWebImagesAllowed(content == Content::HospitalText);
    }
    follow(view);
    return view;
}

void PageFollowing::setWaiting(bool waiting)
{
    // Returning on an unchanged value keeps begin() and end() paired, so two setWaiting(true)
    // calls begin the cover once.
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    if (waiting)
        m_busy.begin();
    else
        m_busy.end();
}

void PageFollowing::reloadFailed()
{
    // Views already destroyed are dropped first. The loop walks a copy of the list, so it does not
    // depend on m_pages staying unchanged while pages reload.
    m_pages.removeIf([](const QPointer<WebView> &view) { return !view; });
    for (const QPointer<WebView> &view : QList<QPointer<WebView>>(m_pages))
        if (view && view->showsFailure())
            view->reload();
}

void PageFollowing::keep(WebView *view)
{
    m_pages.removeIf([](const QPointer<WebView> &kept) { return !kept; });
    // Pruning here as well keeps the list from growing with views that have closed.
    m_pages.append(view);
}

void PageFollowing::follow(WebView *view)
{
    keep(view);
    // A view going down with its screen may still tell of a load: this may be gone by then.
    auto started = [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        // Every start counts, frames included. For example, a page with one frame starts twice,
        // and the wait ends only after both have ended.
        ++m_loads;
        setWaiting(true);
    };
    auto ended = [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        // Clamped at zero so that an ending without a counted start, such as a view followed
        // mid-load, cannot push the count below zero and hold back the end of a later wait.
        m_loads = std::max(0, m_loads - 1);
        if (m_loads == 0)
            setWaiting(false);
    };
    // The screen is the context, so these connections go when the screen goes. A failure ends a
    // load just as a finish does.
    QObject::connect(view, &WebView::didStartLoad, m_screen, started);
    QObject::connect(view, &WebView::didFinishLoad, m_screen, ended);
    QObject::connect(view, &WebView::didFailLoad, m_screen, ended);
}
