#include "reports/PhysicalExaminationNoteViewController.h"

#include "common/RequestScope.h"
#include "common/core/ChosenHospital.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kAgreeIconSize(20, 20);
} // namespace

PhysicalExaminationNoteViewController::PhysicalExaminationNoteViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("PhysicalExaminationNoteViewController"));
}

void PhysicalExaminationNoteViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_isAgree = false;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 12);
    layout->setSpacing(8);

    // The notice is service text: shown, never run, nothing fetched, no bridge.
    m_webView = new WebView(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setJavaScriptEnabled(false);
    m_webView->setRemoteContentAllowed(false);
    m_webView->setAutoFillBackground(true);
    Theme::fill(m_webView, Theme::cellColor());
    m_webView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_webView->setMinimumHeight(120);
    layout->addWidget(m_webView, 1);

    m_agreeButton = new QPushButton(QStringLiteral("我已阅读并同意以上声明"), this);
    m_agreeButton->setObjectName(QStringLiteral("agreeButton"));
    m_agreeButton->setIcon(SvgImage::icon(QStringLiteral(":/images/UnAgree.svg"), kAgreeIconSize));
    m_agreeButton->setIconSize(kAgreeIconSize);
    m_agreeButton->setStyleSheet(Theme::plainButtonStyle(Theme::textColor())
                                 + QStringLiteral("QPushButton { text-align: left; }"));
    connect(m_agreeButton, &QPushButton::clicked, this, &PhysicalExaminationNoteViewController::agreeButtonAction);
    layout->addWidget(m_agreeButton);

    m_purchaseButton = new QPushButton(QStringLiteral("购买套餐"), this);
    m_purchaseButton->setObjectName(QStringLiteral("purchaseButton"));
    m_purchaseButton->setMinimumHeight(42);
    m_purchaseButton->setFont(Theme::systemFont(16));
    m_purchaseButton->setStyleSheet(Theme::filledButtonStyle(Theme::themeColor()));
    connect(m_purchaseButton, &QPushButton::clicked, this, &PhysicalExaminationNoteViewController::purchaseButtonAction);
    layout->addWidget(m_purchaseButton);

    connect(m_webView, &WebView::didStartLoad, this, [this] { api().setPageLoading(true); });
    connect(m_webView, &WebView::didFinishLoad, this, [this] { api().setPageLoading(false); });
    connect(m_webView, &WebView::didFailLoad, this, [this] { api().setPageLoading(false); });
    loadHospitalInfoInterfaceData();
}

void PhysicalExaminationNoteViewController::loadHospitalInfoInterfaceData()
{
    api().call<QJsonObject>(QStringLiteral("10040401"),
                            {{QStringLiteral("hosId"), ChosenHospital::hosId()},
                             {QStringLiteral("typeFlag"), QStringLiteral("3")}},
                            RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonObject &answer) {
            const QJsonValue content = answer.value(QStringLiteral("content"));
            m_webView->loadHTMLString(content.isString() ? content.toString() : QString());
        });
}

void PhysicalExaminationNoteViewController::agreeButtonAction()
{
    m_isAgree = !m_isAgree;
    m_agreeButton->setIcon(SvgImage::icon(m_isAgree ? QStringLiteral(":/images/Agree.svg")
                                                    : QStringLiteral(":/images/UnAgree.svg"),
                                          kAgreeIconSize));
}

void PhysicalExaminationNoteViewController::purchaseButtonAction()
{
    if (!m_isAgree) {
        (new AlertView(BundleInfo::displayName(), QStringLiteral("阅读并同意声明后购买套餐"), nullptr,
                       QStringLiteral("确定")))
            ->show();
        return;
    }
    pushScreen(QStringLiteral("PhysicalExaminationViewController"));
}
