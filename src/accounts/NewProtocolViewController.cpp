/*
 * Shows the agreement page and records the user's consent. viewDidLoad builds the web view and the
 * two buttons, then loads the agreement quietly. takeAgreement keeps the answer in m_agreement,
 * whose fields the consent request reads through the Str getters. Agree signs at once when the
 * agreement is known and otherwise loads it first; both answers dismiss the screen before telling
 * the delegate.
 */
#include "accounts/NewProtocolViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

NewProtocolViewController::NewProtocolViewController(QWidget *parent) : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("NewProtocolViewController"));
}

QString NewProtocolViewController::signDateText(qint64 msecsSinceEpoch)
{
    // The C locale keeps the digits ASCII whatever the user's locale.
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toLocalTime(),
                                 QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

void NewProtocolViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();

    m_webView = new WebView(this);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_disagreeButton = new QPushButton(QStringLiteral("不同意"), this);
    m_disagreeButton->setObjectName(QStringLiteral("disagreeButton"));
    Theme::setButtonStyle(m_disagreeButton, ButtonStyle::Bordered, Theme::signInTintColor());
    m_agreeButton = new QPushButton(QStringLiteral("同意"), this);
    m_agreeButton->setObjectName(QStringLiteral("agreeButton"));
    Theme::setButtonStyle(m_agreeButton, ButtonStyle::Filled, Theme::signInTintColor());
    for (QPushButton *button : {m_disagreeButton, m_agreeButton}) {
        button->setFixedHeight(Theme::rowHeight());
        button->setFont(Theme::font(TextStyle::Prominent));
        button->setCursor(Qt::PointingHandCursor);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(Theme::sideMargins(10, 10));
    buttons->setSpacing(15);
    buttons->addWidget(m_disagreeButton);
    buttons->addWidget(m_agreeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_webView, 1);
    layout->addLayout(buttons);

    connect(m_agreeButton, &QPushButton::clicked, this, &NewProtocolViewController::agreeButtonAction);
    connect(m_disagreeButton, &QPushButton::clicked, this, &NewProtocolViewController::disagreeButtonAction);

    // An empty function marks a load nobody tapped for: errors stay silent and the request is not
    // marked as user-started.
    loadAgreement({});
}

void NewProtocolViewController::loadAgreement(std::function<void()> after)
{
    // Loading on its own says nothing on a refusal; loading for a tap does.
    api()
        .call<AgreementInfo>(QStringLiteral("10021901"), {},
                             after ? RequestScope::Errors::Toast : RequestScope::Errors::Silent)
        .busy()
        .userStarted(bool(after))
        .fallbackText(QStringLiteral("协议信息获取失败，请稍后重试"))
        .success([this, after](const AgreementInfo &info) {
            // Runs after takeAgreement, so a signConsent passed in as after already sees
            // m_agreement set.
            takeAgreement(info);
            if (after)
                after();
        });
}

void NewProtocolViewController::takeAgreement(const AgreementInfo &info)
{
    setTitle(info.title);
    // StrictMode makes QUrl reject malformed text instead of guessing, so a badly formed address
    // gives an invalid URL.
    m_webView->loadRequest(QUrl(info.protocol, QUrl::StrictMode));
    // The service's answer is the agreement, even with empty values.
    m_agreement = info;
}

void NewProtocolViewController::agreeButtonAction()
{
    // Once any answer has arrived, even one with empty values, signing goes ahead without asking
    // for the agreement again.
    if (m_agreement) {
        signConsent();
        return;
    }
    // The consent can only be signed for a known agreement: ask for it first.
    loadAgreement([this] { signConsent(); });
}

void NewProtocolViewController::signConsent()
{
    // signDate is the current time formatted by signDateText; the consent values come from the
    // agreement held in m_agreement.
    const QString signDate = signDateText(Clock::nowMSecs());
    const QJsonObject args{
        {QStringLiteral("psnId"), Session::psnId()},           {QStringLiteral("appName"), appNameStr()},
        {QStringLiteral("consentCode"), consentCodeStr()},     {QStringLiteral("consentVersion"), consentVersionStr()},
        {QStringLiteral("signLocation"), QStringLiteral("1")}, {QStringLiteral("signDate"), signDate}};
    // Only a successful consent request dismisses the screen; on a refusal the screen stays, so
    // the user can tap again.
    api().call(QStringLiteral("100229"), args, RequestScope::Errors::Toast).busy().userStarted().success([this] {
        const WeakDelegate<NewProtocolViewControllerDelegate> delegate = m_delegate;
        dismissViewControllerAnimated(false, [delegate] {
            if (NewProtocolViewControllerDelegate *d = delegate.get())
                d->newProtocolAgree();
        });
    });
}

void NewProtocolViewController::disagreeButtonAction()
{
    // Refusing needs no request: the screen is dismissed without animation, and the delegate, if
    // get() still yields one, is told afterwards.
    const WeakDelegate<NewProtocolViewControllerDelegate> delegate = m_delegate;
    dismissViewControllerAnimated(false, [delegate] {
        if (NewProtocolViewControllerDelegate *d = delegate.get())
            d->newProtocolDisagreeThenLogout();
    });
}
