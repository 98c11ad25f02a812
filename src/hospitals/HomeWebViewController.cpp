/*
 * Shows one hospital web page: viewDidLoad builds a theme-coloured strip above a WebView, wires
 * the page's iosBack bridge function, load progress and back keys, then loads m_strWebAdd. Unless
 * ifWeChat is set, the navigation bar is hidden while the screen is shown and the last load did
 * not fail. viewWillAppear, viewWillDisappear and the two load callbacks share m_failed and all go
 * through setBarHidden, which keeps the strip visible exactly when the bar is hidden. In the
 * ifWeChat mode each finished load rebuilds the left bar items instead, adding a close button once
 * the page has left its start address.
 */
#include "hospitals/HomeWebViewController.h"

#include "common/RequestScope.h"
#include "hospitals/WebBackKeys.h"
#include "hospitals/models/WebPageBackRule.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"
#include "platform/ui/WebProgressBar.h"
#include "platform/web/WebView.h"

#include <QVBoxLayout>

HomeWebViewController::HomeWebViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("HomeWebViewController"));
}

void HomeWebViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("statusStrip"));
    m_strip->setFixedHeight(kStripHeight);
    Theme::fill(m_strip, Theme::themeColor());
    // Starts hidden; setBarHidden shows it only while the navigation bar is hidden.
    m_strip->hide();
    layout->addWidget(m_strip);

    m_webView = api().page(this, RequestScope::PageContent::Address);
    m_webView->setObjectName(QStringLiteral("WebView"));
    // The bridge holds this one function and takes no arguments.
    m_webView->addScriptFunction(QStringLiteral("iosBack"), [this](const QVariantList &) { iosBack(); });
    layout->addWidget(m_webView, 1);
    // These two callbacks keep m_failed current, which decides whether the bar may be hidden.
    connect(m_webView, &WebView::didFinishLoad, this, &HomeWebViewController::webViewDidFinishLoad);
    connect(m_webView, &WebView::didFailLoad, this, &HomeWebViewController::webViewDidFailLoad);
    m_progressBar = new WebProgressBar(this);
    // Progress arrives as a percent and the bar takes a fraction, so 45 becomes 0.45; the QPointer
    // check skips updates once the bar has been destroyed.
    connect(m_webView, &WebView::loadProgress, this, [this](int percent) {
        if (m_progressBar)
            m_progressBar->setProgress(percent / 100.0, true);
    });

    BarButtonItem *backItem = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    connect(backItem, &BarButtonItem::triggered, this, &HomeWebViewController::back);
    navigationItem()->setLeftBarButtonItem(backItem);
    // Back keys use the same back() as the bar button, so both follow the in-page history rule.
    WebBackKeys::install(this, [this] { back(); });

    // A refused request marks the screen failed before it appears, so hidesBar() returns false and
    // the bar stays as a way out.
    if (!m_webView->loadRequest(WebAddress::fromServiceText(m_strWebAdd)))
        m_failed = true;
}

WebProgressBar *HomeWebViewController::progressBar() const
{
    return m_progressBar;
}

bool HomeWebViewController::hidesBar() const
{
    // Only the plain mode with a usable page hides the bar: ifWeChat false and m_failed true gives
    // false, so the bar stays.
    return !m_ifWeChat && !m_failed;
}

void HomeWebViewController::setBarHidden(bool hidden)
{
    // Not animated, so the bar and the strip change in the same step.
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(hidden, false);
    if (m_strip)
        m_strip->setVisible(hidden);
}

void HomeWebViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Attached on every appearance because viewWillDisappear detaches it.
    if (NavigationController *nav = navigationController(); nav && m_progressBar)
        m_progressBar->attachTo(nav->navigationBar());
    // In the ifWeChat mode the bar is left as the navigation controller has it.
    if (!m_ifWeChat)
        setBarHidden(hidesBar());
}

void HomeWebViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // The next screen's bar shows no progress of this page.
    if (m_progressBar)
        m_progressBar->detach();
    if (!m_ifWeChat)
        setBarHidden(false);
}

void HomeWebViewController::back()
{
    // Goes back inside the page only when the rule accepts the current address and the view has
    // history; otherwise the screen closes.
    if (WebPageBackRule::goesBackInPage(m_webView->currentUrl(), m_strWebAdd) && m_webView->canGoBack()) {
        m_webView->goBack();
        return;
    }
    // Pops only while this screen is on top, so a late back after another screen was pushed leaves
    // the stack alone.
    if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

void HomeWebViewController::backToRoot()
{
    // Reached from the close button: reloads the start address instead of walking the history
    // back.
    m_webView->loadRequest(WebAddress::fromServiceText(m_strWebAdd));
}

void HomeWebViewController::iosBack()
{
    NavigationController *nav = navigationController();
    if (!nav || nav->topViewController() != this)
        return;
    // The bar is shown before the pop starts, since this screen may have hidden it.
    nav->setNavigationBarHidden(false, false);
    nav->popViewControllerAnimated(true);
}

void HomeWebViewController::webViewDidFinishLoad()
{
    // The close button depends on the address just reached, so the left items are rebuilt after
    // every load.
    if (m_ifWeChat)
        rebuildLeftItems();
    // Text is not selectable and a long press brings up nothing, on every page.
    m_webView->evaluateJavaScript(QStringLiteral("document.documentElement.style.webkitUserSelect='none';"));
    m_webView->evaluateJavaScript(QStringLiteral("document.documentElement.style.webkitTouchCallout='none';"));
    if (m_failed) {
        // A page that loads again after a failure fills the screen again.
        m_failed = false;
        // Only while shown; before that, viewWillAppear applies hidesBar() itself.
        if (isAppeared() && !m_ifWeChat)
            setBarHidden(true);
    }
}

void HomeWebViewController::webViewDidFailLoad()
{
    // The failure view offers a reload; the bar gives the way back meanwhile.
    m_failed = true;
    // Same guard as in webViewDidFinishLoad: a screen not yet shown gets the bar from
    // viewWillAppear.
    if (isAppeared() && !m_ifWeChat)
        setBarHidden(false);
}

void HomeWebViewController::rebuildLeftItems()
{
    // A fresh back item each time, because setLeftBarButtonItems replaces the whole previous set.
    BarButtonItem *backItem = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    connect(backItem, &BarButtonItem::triggered, this, &HomeWebViewController::back);
    QList<BarButtonItem *> items{backItem};
    // The close button appears only once the page has moved off its start address.
    if (!WebPageBackRule::isStartPage(m_webView->currentUrl(), m_strWebAdd)) {
        BarButtonItem *close = BarButtonItem::withImage(QStringLiteral(":/images/icon-close.svg"));
        connect(close, &BarButtonItem::triggered, this, &HomeWebViewController::backToRoot);
        items << close;
    }
    navigationItem()->setLeftBarButtonItems(items);
}
