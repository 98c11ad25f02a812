#include "accounts/StatementViewController.h"

#include "accounts/ServiceValue.h"
#include "platform/web/WebView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Toast.h"
#include "service/HandlerBusiness.h"

#include <QPointer>
#include <QVBoxLayout>

StatementViewController::StatementViewController(QWidget *parent)
    : BaseViewController(parent)
{
    setObjectName(QStringLiteral("StatementViewController"));
}

void StatementViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("用户服务协议"));
    m_webView = new WebView(this);
    m_webView->setObjectName(QStringLiteral("WebView"));
    // The text comes from the service; it is shown, never run.
    m_webView->setJavaScriptEnabled(false);
    m_webView->setRemoteContentAllowed(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    connect(m_webView, &WebView::didStartLoad, this, &StatementViewController::webViewDidStartLoad);
    connect(m_webView, &WebView::didFinishLoad, this, &StatementViewController::webViewDidFinishLoad);
    connect(m_webView, &WebView::didFailLoad, this, &StatementViewController::webViewDidFailLoad);
    loadData();
}

void StatementViewController::loadData()
{
    ProgressHUD::showHUDAddedTo(this);
    QPointer<StatementViewController> self(this);
    HandlerBusiness::VantorServiceWithFuncode(
        QStringLiteral("100404"),
        QJsonObject{{QStringLiteral("args"), QJsonObject{{QStringLiteral("sysCode"), ServiceValue::systemCode()},
                                                         {QStringLiteral("typeFlag"), QStringLiteral("0")}}}},
        [self](const QVariant &data, const QString &) {
            if (self)
                self->m_webView->loadHTMLString(
                    ServiceValue::text(ServiceValue::object(data).value(QStringLiteral("content"))));
        },
        {},
        [self] {
            if (self)
                ProgressHUD::hideHUDForView(self);
        });
}

void StatementViewController::webViewDidStartLoad()
{
    ProgressHUD::showHUDAddedTo(this);
}

void StatementViewController::webViewDidFinishLoad()
{
    ProgressHUD::hideHUDForView(this);
}

void StatementViewController::webViewDidFailLoad()
{
    ProgressHUD::hideHUDForView(this);
    Toast::showLabel(this, QStringLiteral("无法连接到服务器"), 2000);
}
