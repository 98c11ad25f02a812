/*
 * Shows the current user agreement in a web view that fills the screen. Once the view loads,
 * function 10021901 is asked for the agreement, and its title and URL fill the page. Errors are
 * silent, so a failed fetch leaves an untitled, empty page.
 */
#include "accounts/ProtocolViewController.h"

#include "accounts/models/AgreementInfo.h"
#include "platform/web/WebView.h"
#include "platform/ui/NavigationController.h"
#include "common/RequestScope.h"

#include <QLabel>
#include <QVBoxLayout>

ProtocolViewController::ProtocolViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("ProtocolViewController"));
}

void ProtocolViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_webView = new WebView(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    loadAgreement();
}

void ProtocolViewController::loadAgreement()
{
    api()
        .call<AgreementInfo>(QStringLiteral("10021901"), {}, RequestScope::Errors::Silent)
        .success([this](const AgreementInfo &info) {
            setTitle(info.title);
            // In strict mode an ill-formed protocol string gives an invalid QUrl rather than a
            // corrected one.
            m_webView->loadRequest(QUrl(info.protocol, QUrl::StrictMode));
        });
}

void ProtocolViewController::popToView()
{
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void ProtocolViewController::dismissToView()
{
    dismissViewControllerAnimated(true);
}
