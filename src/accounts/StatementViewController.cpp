/*
 * Shows the service agreement in a web view that fills the screen. viewDidLoad builds the page,
 * lays it out without margins, turns a load failure into a two-second toast and then asks for the
 * text. The text call (100404 with typeFlag "0") reports errors silently and shows a busy state.
 * Its answer's HTML goes into the same web view.
 */
#include "accounts/StatementViewController.h"

#include "accounts/models/StatementText.h"
#include "platform/web/WebView.h"
#include "platform/ui/Toast.h"
#include "common/RequestScope.h"

#include <QVBoxLayout>

StatementViewController::StatementViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("StatementViewController"));
}

void StatementViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("用户服务协议"));
    // The text comes from the service; it is shown, never run.
    m_webView = api().page(this, RequestScope::PageContent::ServiceText);
    m_webView->setObjectName(QStringLiteral("WebView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    connect(m_webView, &WebView::didFailLoad, this,
            [this] { Toast::showLabel(this, QStringLiteral("无法连接到服务器"), 2000); });
    // Must run after m_webView is created, because the success handler writes into it.
    loadData();
}

// docs: begin statement-load
void StatementViewController::loadData()
{
    api()
        .call<StatementText>(QStringLiteral("100404"), {{QStringLiteral("typeFlag"), QStringLiteral("0")}},
                             RequestScope::Errors::Silent)
        .busy()
        .success([this](const StatementText &text) { m_webView->loadHTMLString(text.content); });
}
// docs: end statement-load
