/*
 * Builds the shared body of the notice screens: a vertical layout with the service page on top and
 * a toggling agree button under it. viewDidLoad makes both and resets the agree state.
 * agreeButtonAction flips m_isAgree and swaps the icon to match. showNotice loads HTML into the
 * page, so it needs viewDidLoad to have run first.
 */
#include "common/AgreeNoticeViewController.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "platform/web/WebView.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kAgreeIconSize(20, 20);
} // namespace

AgreeNoticeViewController::AgreeNoticeViewController(RequestScope::PageContent content, QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_content(content)
{ }

void AgreeNoticeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Reset on each load, so a reloaded view starts unticked, matching the UnAgree icon set below.
    m_isAgree = false;
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(15, 12, 15, 12);
    m_layout->setSpacing(8);

    // The notice is service text: shown, never run, no bridge.
    m_webView = api().page(this, m_content);
    m_webView->setAutoFillBackground(true);
    Theme::fill(m_webView, Theme::cellColor());
    // The page takes what the rest leaves; its own size asks nothing.
    m_webView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // With the Ignored policy the page could shrink to nothing; 120 keeps some of it in view.
    m_webView->setMinimumHeight(120);
    // Stretch 1 gives the page all the height left over; the agree button keeps its own.
    m_layout->addWidget(m_webView, 1);

    m_agreeButton = new QPushButton(QStringLiteral("我已阅读并同意以上声明"), this);
    m_agreeButton->setObjectName(QStringLiteral("agreeButton"));
    m_agreeButton->setIcon(SvgImage::icon(QStringLiteral(":/images/UnAgree.svg"), kAgreeIconSize));
    m_agreeButton->setIconSize(kAgreeIconSize);
    m_agreeButton->setStyleSheet(Theme::plainButtonStyle(Theme::textColor())
                                 + QStringLiteral("QPushButton { text-align: left; }"));
    m_agreeButton->setCursor(Qt::PointingHandCursor);
    connect(m_agreeButton, &QPushButton::clicked, this, &AgreeNoticeViewController::agreeButtonAction);
    m_layout->addWidget(m_agreeButton);
}

void AgreeNoticeViewController::agreeButtonAction()
{
    // The icon follows the state after the flip: the first tap ticks (Agree.svg), the second
    // clears (UnAgree.svg).
    m_isAgree = !m_isAgree;
    m_agreeButton->setIcon(SvgImage::icon(
        m_isAgree ? QStringLiteral(":/images/Agree.svg") : QStringLiteral(":/images/UnAgree.svg"), kAgreeIconSize));
}

void AgreeNoticeViewController::showNotice(const QString &html)
{
    m_webView->loadHTMLString(html);
}
