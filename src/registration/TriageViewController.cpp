/*
 * Shows the triage web page, which lets a department be picked from within the page. pageAddress
 * builds the page address from the app mode and the configuration. Two script functions connect
 * the page back to the app: "iosBack" pops the screen, and "returnDept" stores the department and
 * pushes the next screen. While a loaded page is shown, the navigation bar is hidden and a themed
 * strip stands in for the status bar. m_pageShown and m_onTop decide when that chrome change is
 * applied, so it only happens while this screen is on top.
 */
#include "registration/TriageViewController.h"

#include "common/RequestScope.h"
#include "core/AppMode.h"
#include "core/ChosenHospital.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"
#include "registration/AreaChooseDoctorViewController.h"
#include "registration/RegistrationNoteViewController.h"
#include "registration/models/AreaDoctorList.h"

#include <QVBoxLayout>

TriageViewController::TriageViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("TriageViewController"));
}

QUrl TriageViewController::pageAddress(int appMode, const QString &serviceRoot, const QString &sysCode,
                                       const QString &hosId)
{
    QString root = serviceRoot;
    // A trailing slash is added only when the root lacks one. An empty root stays empty, and the
    // address becomes the relative "jsp/findParts.do".
    if (!root.isEmpty() && !root.endsWith(u'/'))
        root += u'/';
    const QUrl base(root + QStringLiteral("jsp/findParts.do"));
    // App mode 1 asks by hosId, and every other mode asks by sysCode. Both add sourceType=2.
    if (appMode == 1)
        return WebAddress::withQuery(
            base, {{QStringLiteral("hosId"), hosId}, {QStringLiteral("sourceType"), QStringLiteral("2")}});
    return WebAddress::withQuery(
        base, {{QStringLiteral("sysCode"), sysCode}, {QStringLiteral("sourceType"), QStringLiteral("2")}});
}

void TriageViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The status bar's strip while the navigation bar is hidden.
    m_viewStatus = new QWidget(this);
    m_viewStatus->setObjectName(QStringLiteral("viewStatus"));
    // The strip is 20 high and hidden until a page has finished loading.
    m_viewStatus->setFixedHeight(20);
    Theme::fill(m_viewStatus, Theme::themeColor());
    m_viewStatus->hide();
    layout->addWidget(m_viewStatus);

    m_webView = api().page(this, RequestScope::PageContent::Address);
    m_webView->setObjectName(QStringLiteral("WebView"));
    Theme::fill(m_webView, Theme::themeColor());
    layout->addWidget(m_webView, 1);
    // The page calls "iosBack" to leave the screen.
    m_webView->addScriptFunction(QStringLiteral("iosBack"), [this](const QVariantList &) { iosBack(); });
    m_webView->addScriptFunction(QStringLiteral("returnDept"),
                                 [this](const QVariantList &arguments) { returnDept(arguments); });
    // A failed page shows the view's own failure view; without the page's
    // "iosBack" the screen gives back the navigation bar and its back button.
    connect(m_webView, &WebView::didFailLoad, this, [this] { showPageChrome(false); });
    // Once a page has loaded it fills the screen, and script turns off text selection and the
    // long-press callout on it.
    connect(m_webView, &WebView::didFinishLoad, this, [this] {
        showPageChrome(true);
        m_webView->evaluateJavaScript(QStringLiteral("document.documentElement.style.webkitUserSelect='none';"));
        m_webView->evaluateJavaScript(QStringLiteral("document.documentElement.style.webkitTouchCallout='none';"));
    });

    const AppConfig &config = AppConfig::instance();
    const QUrl address = pageAddress(AppMode::value(), config.string(QStringLiteral("serviceRoot")),
                                     config.string(QStringLiteral("systemCode")), ChosenHospital::hosId());
    // The fully encoded form of the loaded address is kept in m_urlString.
    m_urlString = address.toString(QUrl::FullyEncoded);
    m_webView->loadRequest(address);
}

void TriageViewController::showPageChrome(bool pageShown)
{
    // The state is remembered even while another screen is on top, so viewWillAppear can apply it
    // again later.
    m_pageShown = pageShown;
    // While this screen is not on top, it leaves the shared navigation bar alone.
    if (!m_onTop)
        return;
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(pageShown);
    m_viewStatus->setVisible(pageShown);
}

void TriageViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    m_onTop = true;
    // Coming back on top applies the remembered page state again.
    showPageChrome(m_pageShown);
}

void TriageViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // The navigation bar is given back to the screen that comes next, and the strip is hidden.
    if (NavigationController *nav = navigationController())
        nav->setNavigationBarHidden(false, animated);
    m_viewStatus->hide();
    m_onTop = false;
}

void TriageViewController::iosBack()
{
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TriageViewController::returnDept(const QVariantList &arguments)
{
    // The department comes from the page: it is stored, never logged. Only
    // the first call while this screen is on top opens the doctors.
    NavigationController *nav = navigationController();
    // The page must pass at least two arguments: the department id first and its name second.
    if (arguments.size() < 2 || !nav || nav->topViewController() != this)
        return;
    const QString deptId = arguments.at(0).toString();
    const QString deptName = arguments.at(1).toString();
    ChosenHospital::chooseDepartment(deptId, deptName);
    // In single-hospital mode the registration note screen comes next, with fromSingleHosOrArea
    // set to 1. Otherwise the area doctor list opens, tagged as coming from triage.
    if (AppMode::isSingleHospital()) {
        auto note = std::make_unique<RegistrationNoteViewController>();
        note->setFromSingleHosOrArea(1);
        push(std::move(note));
        return;
    }
    auto doctors = std::make_unique<AreaChooseDoctorViewController>();
    doctors->setFromTag(AreaDoctorList::FromTag::Triage);
    push(std::move(doctors));
}
