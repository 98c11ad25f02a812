/*
 * Shows the inpatient checklist web page for the signed-in person. The address is built from a
 * host in the app config plus the person's ID number as a query parameter, and it is rebuilt on
 * each appearance and each back press rather than stored. viewDidLoad must run before
 * viewWillAppear and back, since both use the web view it creates. Back walks the page history and
 * leaves the screen at the start page or when no history remains.
 */
#include "payments/HospitalChecklistViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/web/WebView.h"

#include <QVBoxLayout>

HospitalChecklistViewController::HospitalChecklistViewController(QWidget *parent)
    : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("HospitalChecklistViewController"));
}

QUrl HospitalChecklistViewController::pageAddress(const QString &host, const QString &idCard)
{
    const QUrl base = WebAddress::fromServiceText(host);
    // A host that does not parse, or is not https, gives an invalid address, which callers treat
    // as no page; only https addresses carry the ID number.
    if (!base.isValid() || base.scheme() != QStringLiteral("https"))
        return QUrl();
    QUrl page = base;
    // The path is set outright, so any path in the configured host text is replaced.
    page.setPath(QStringLiteral("/Fyqd/Index"));
    return WebAddress::withQuery(page, {{QStringLiteral("sfzh"), idCard}});
}

QUrl HospitalChecklistViewController::startAddress() const
{
    return pageAddress(AppConfig::instance()
                           .object(QStringLiteral("hospitalHosts"))
                           .value(QStringLiteral("inpatientChecklist"))
                           .toString(),
                       Session::idCard());
}

int HospitalChecklistViewController::loadingNum()
{
    return api().pageLoadsInFlight();
}

void HospitalChecklistViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("住院清单"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_webView = api().page(this, RequestScope::PageContent::Address);
    m_webView->setObjectName(QStringLiteral("checklistWebView"));
    layout->addWidget(m_webView);
}

void HospitalChecklistViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    BarButtonItem *backItem = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    backItem->setObjectName(QStringLiteral("backItem"));
    // A new back item is made on each appearance and replaces the earlier left item.
    connect(backItem, &BarButtonItem::triggered, this, &HospitalChecklistViewController::back);
    navigationItem()->setLeftBarButtonItem(backItem);

    const QUrl address = startAddress();
    if (!address.isValid()) {
        // The ID number never travels in clear.
        showToast(QStringLiteral("暂无数据"));
        return;
    }
    api().setPageLoading(true);
    m_webView->loadRequest(address);
}

void HospitalChecklistViewController::back()
{
    NavigationController *nav = navigationController();
    const QUrl start = startAddress();
    // Both addresses are compared in fully encoded form so they are in the same encoding. An
    // invalid start address counts as the start, so back then just closes the screen.
    const bool atStart =
        !start.isValid() || m_webView->currentUrl().toString(QUrl::FullyEncoded) == start.toString(QUrl::FullyEncoded);
    // Without history (a start page that redirected) back closes the screen too.
    if (atStart || !m_webView->canGoBack()) {
        // With no navigation controller, back at the start does nothing.
        if (nav)
            nav->popViewControllerAnimated(true);
        return;
    }
    m_webView->goBack();
}
