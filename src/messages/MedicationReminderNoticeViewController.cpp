/*
 * Shows the hospital's medication-reminder notice in a web view above a two-button bar, and
 * records consent before the reminder list opens. content and mimeType are read in viewDidLoad,
 * where the web view's content kind is chosen from mimeType and the content is loaded. Agreeing
 * sends consent request 10022901 with the person id and the current time; only its success pushes
 * a new MedicationReminderListViewController, whose back button skips past this notice.
 * Disagreeing pops this screen.
 */
#include "messages/MedicationReminderNoticeViewController.h"

#include "common/RequestScope.h"
#include "core/Session.h"
#include "messages/MedicationReminderListViewController.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/WebAddress.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcReminderNotice, "pc.messages.remindernotice", QtInfoMsg)

MedicationReminderNoticeViewController::MedicationReminderNoticeViewController(QWidget *parent)
    : BaseViewController(PersonData::None, parent)
{
    setObjectName(QStringLiteral("MedicationReminderNoticeViewController"));
}

MedicationReminderNoticeViewController::~MedicationReminderNoticeViewController()
{
    qCDebug(lcReminderNotice) << "dealloc";
}

void MedicationReminderNoticeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("用药提醒须知"));
    Theme::fill(this, Theme::backgroundColor());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Theme::blockGap(), 0, 0);
    layout->setSpacing(10);
    m_noticeBGView = new QWidget(this);
    m_noticeBGView->setObjectName(QStringLiteral("noticeBGView"));
    Theme::fill(m_noticeBGView, Theme::cellColor());
    auto *panel = new QVBoxLayout(m_noticeBGView);
    panel->setContentsMargins(0, 0, 0, 0);
    // The hospital's text is shown, never run, and fetches only its pictures and style sheets; an
    // address is a page of its own.
    m_noticeWebView =
        api().page(m_noticeBGView, m_mimeType == QLatin1String("1") ? RequestScope::PageContent::HospitalText
                                                                    : RequestScope::PageContent::Address);
    m_noticeWebView->setObjectName(QStringLiteral("noticeWebView"));
    panel->addWidget(m_noticeWebView);
    // Stretch 1 gives the notice all the height that the fixed-height button bar leaves.
    layout->addWidget(m_noticeBGView, 1);

    auto *bar = new QWidget(this);
    Theme::fill(bar, Theme::cellColor());
    bar->setFixedHeight(Theme::rowHeight());
    auto *buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_disAgreeButton = new QPushButton(QStringLiteral("不同意"), bar);
    m_disAgreeButton->setObjectName(QStringLiteral("disAgreeButton"));
    m_agreeButton = new QPushButton(QStringLiteral("同意"), bar);
    m_agreeButton->setObjectName(QStringLiteral("agreeButton"));
    m_separateLineView = new QWidget(bar);
    // A one-wide strip in the background colour divides the two equally stretched buttons.
    m_separateLineView->setFixedWidth(1);
    Theme::fill(m_separateLineView, Theme::backgroundColor());
    for (QPushButton *button : {m_disAgreeButton, m_agreeButton}) {
        Theme::setButtonStyle(button, ButtonStyle::Plain, TextStyle::Lead);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    buttons->addWidget(m_disAgreeButton, 1);
    buttons->addWidget(m_separateLineView);
    buttons->addWidget(m_agreeButton, 1);
    layout->addWidget(bar);
    connect(m_disAgreeButton, &QPushButton::clicked, this,
            &MedicationReminderNoticeViewController::p_clickDisAgreeButton);
    connect(m_agreeButton, &QPushButton::clicked, this, &MedicationReminderNoticeViewController::p_clickAgreeButton);

    // Loading happens only here, so content and mimeType set after viewDidLoad are not shown.
    if (m_mimeType == QLatin1String("1")) {
        m_noticeWebView->loadHTMLString(m_content);
    } else if (m_mimeType == QLatin1String("2")) {
        // Web addresses only; anything else leaves the page empty.
        m_noticeWebView->loadRequest(WebAddress::fromServiceText(m_content));
    }
}

void MedicationReminderNoticeViewController::p_clickDisAgreeButton()
{
    // With no navigation controller the tap does nothing.
    if (NavigationController *nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void MedicationReminderNoticeViewController::p_clickAgreeButton()
{
    // The sign time is this device's local time from Clock, formatted as "yyyy/MM/dd HH:mm:ss";
    // the person is the one signed in at the tap.
    const QJsonObject args{
        {QStringLiteral("psnId"), Session::psnId()},
        {QStringLiteral("consentType"), QStringLiteral("2")},
        {QStringLiteral("appName"), BundleInfo::displayName()},
        {QStringLiteral("consentCode"), QString()},
        {QStringLiteral("consentVersion"), QString()},
        {QStringLiteral("signLocation"), QStringLiteral("1")},
        {QStringLiteral("signDate"),
         QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))},
    };
    // A refusal leaves the notice as it is; the patient may tap again.
    api().call(QStringLiteral("10022901"), args, RequestScope::Errors::Silent).busy().userStarted().success([this] {
        // Only a successful consent opens the list, pushed on top of this notice.
        push(std::make_unique<MedicationReminderListViewController>());
    });
}
