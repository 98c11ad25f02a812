#include "hospitals/AboutUsViewController.h"

#include "common/RequestScope.h"
#include "hospitals/models/HospitalText.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UrlOpener.h"
#include "platform/web/WebView.h"

#include <QVBoxLayout>

AboutUsViewController::AboutUsViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("AboutUsViewController"));
}

void AboutUsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("关于我们"));
    m_sysCode = AppConfig::instance().string(QStringLiteral("systemCode"));
    // The text comes from the service: shown, never run; only its pictures and style sheets are fetched.
    m_webView = api().page(this, RequestScope::PageContent::HospitalText);
    m_webView->setObjectName(QStringLiteral("WebView"));
    // Its links open outside the app, and only when they are web addresses.
    m_webView->setLinksOpenOutside(true);
    connect(m_webView, &WebView::linkActivated, this, [](const QUrl &url) {
        if (WebAddress::isWebAddress(url))
            UrlOpener::openURL(url);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    connect(m_webView, &WebView::didFailLoad, this,
            [this] { Toast::showLabel(this, QStringLiteral("无法连接到服务器"), 2000); });
    loadData();
}

void AboutUsViewController::loadData()
{
    // The platform's own text: no hospital.
    // docs: begin about-load
    api()
        .call<HospitalText>(
            QStringLiteral("10040401"),
            {{QStringLiteral("hosId"), QStringLiteral("")}, {QStringLiteral("typeFlag"), QStringLiteral("1")}},
            RequestScope::Errors::Silent)
        .busy()
        .success([this](const HospitalText &text) { m_webView->loadHTMLString(text.content); });
    // docs: end about-load
}
