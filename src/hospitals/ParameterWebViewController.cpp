/*
 * A web page screen under a fixed title, whose address is the configured value named by
 * m_parameterCode. viewDidLoad builds the web view, routes both the bar's back button and the back
 * keys to back(), then loads the address when there is one. back() steps back in the web history
 * only where WebPageBackRule allows it for the current page and the history has somewhere to go;
 * otherwise it pops this screen.
 */
#include "hospitals/ParameterWebViewController.h"

#include "common/RequestScope.h"
#include "core/KQConfigure.h"
#include "hospitals/WebBackKeys.h"
#include "hospitals/models/WebPageBackRule.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/web/WebView.h"

#include <QVBoxLayout>

ParameterWebViewController::ParameterWebViewController(const QString &title, const QString &parameterCode,
                                                       QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_fixedTitle(title), m_parameterCode(parameterCode)
{ }

QUrl ParameterWebViewController::pageAddress() const
{
    return WebAddress::fromServiceText(KQConfigure::configure(m_parameterCode));
}

void ParameterWebViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(m_fixedTitle);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_webView = api().page(this, RequestScope::PageContent::Address);
    m_webView->setObjectName(QStringLiteral("WebView"));
    layout->addWidget(m_webView);

    BarButtonItem *backItem = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    connect(backItem, &BarButtonItem::triggered, this, &ParameterWebViewController::back);
    navigationItem()->setLeftBarButtonItem(backItem);
    // The back keys take the same path as the bar button.
    WebBackKeys::install(this, [this] { back(); });

    // An empty or unusable parameter loads nothing: an empty page under the title.
    const QUrl address = pageAddress();
    if (!address.isEmpty())
        m_webView->loadRequest(address);
}

void ParameterWebViewController::back()
{
    if (WebPageBackRule::detailGoesBackInPage(m_webView->currentUrl()) && m_webView->canGoBack()) {
        m_webView->goBack();
        return;
    }
    // Pops only when this screen is on top, so a late back never pops a screen pushed above it.
    if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}
