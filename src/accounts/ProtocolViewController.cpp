#include "accounts/ProtocolViewController.h"

#include "accounts/ServiceValue.h"
#include "platform/web/WebView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"
#include "service/HandlerBusiness.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ProtocolViewController::ProtocolViewController(QWidget *parent)
    : BaseViewController(parent)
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

    QPointer<ProtocolViewController> self(this);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("10021901"),
        QJsonObject{{QStringLiteral("args"), QJsonObject{{QStringLiteral("sysCode"), ServiceValue::systemCode()}}}},
        [self](const QVariant &data, const QString &) {
            if (!self)
                return;
            const QJsonObject info = ServiceValue::object(data);
            self->setTitle(ServiceValue::text(info.value(QStringLiteral("title"))));
            self->m_webView->loadRequest(
                QUrl(ServiceValue::text(info.value(QStringLiteral("protocol"))), QUrl::StrictMode));
        });
}

void ProtocolViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (NavigationController *nav = navigationController())
        nav->navigationBar()->titleLabel()->setFont(Theme::systemFont(17));
}

void ProtocolViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    if (NavigationController *nav = navigationController())
        nav->navigationBar()->titleLabel()->setFont(Theme::titleFont());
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
