/*
 * Shows the newest stored queue call in one framed, tappable panel, with the date and a text
 * saying how many people are still ahead. viewDidLoad builds the button and its two
 * mouse-transparent labels. showStoredCall then marks the stored calls read, takes the first one,
 * fills the labels and reports the unread total, and it runs again whenever the signed-in person
 * changes. A button ignores its layout's height, so fitContentView sets that height from the
 * wrapped text after each refill and on every resize. A tap asks for sign-in first and opens the
 * person's queue numbers only once signed in.
 */
#include "messages/LocalLineNumberViewController.h"

#include "common/SignInGate.h"
#include "messages/LocalMessageListViewController.h"
#include "messages/models/MessageCategoryRules.h"
#include "messages/models/MessageDates.h"
#include "messages/MessageScreenOpener.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// This is the panel's left and right margin; fitContentView subtracts it twice to get the width
// the text wraps to.
constexpr int kLineNumberSide = 12;
} // namespace

LocalLineNumberViewController::LocalLineNumberViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{
    setTitle(QStringLiteral("排队叫号提醒"));
}

void LocalLineNumberViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();

    m_contentView = new QPushButton(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setCursor(Qt::PointingHandCursor);
    m_contentView->setStyleSheet(QStringLiteral("QPushButton#contentView { background: %1; border: 1px solid %2; }"
                                                "QPushButton#contentView:pressed { background: %3; }")
                                     .arg(Theme::css(Theme::cellColor()), Theme::css(Theme::messageFrameColor()),
                                          Theme::css(Theme::panelColor())));
    m_timeLabel = new PlainLabel(m_contentView);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    Theme::setTextStyle(m_timeLabel, TextStyle::Note, Theme::detailTextColor());
    m_notificationBodylabel = new PlainLabel(m_contentView);
    m_notificationBodylabel->setObjectName(QStringLiteral("notificationBodylabel"));
    m_notificationBodylabel->setWordWrap(true);
    Theme::setTextStyle(m_notificationBodylabel, TextStyle::Lead, Theme::textColor());
    // The labels are part of the button: a tap anywhere on the frame is the button's.
    m_timeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notificationBodylabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *inside = new QVBoxLayout(m_contentView);
    inside->setContentsMargins(14, 12, 14, 16);
    inside->setSpacing(10);
    inside->addWidget(m_timeLabel);
    inside->addWidget(m_notificationBodylabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kLineNumberSide, 16, kLineNumberSide, 16);
    layout->addWidget(m_contentView);
    layout->addStretch(1);
    connect(m_contentView, &QPushButton::clicked, this, &LocalLineNumberViewController::push);

    showStoredCall();
    // The stored call belongs to the signed-in person, so it is read and reported again for
    // whoever signs in or out.
    whenPersonChanges([this] { showStoredCall(); });
}

void LocalLineNumberViewController::showStoredCall()
{
    LocalDBManager &store = LocalDBManager::sharedManager();
    store.updateLineNumber();
    // Only the first stored row is shown; when nothing is stored, QList::value returns an empty
    // QVariantMap instead of failing.
    m_lineNumberNotificationDic = StoredMessage::from(store.LineNumber().value(0));
    m_timeLabel->setText(MessageDates::listDateText(m_lineNumberNotificationDic.date));
    m_notificationBodylabel->setText(MessageCategoryRules::queueText(m_lineNumberNotificationDic.beforeNum));
    fitContentView();
    // This screen is not a message list, so it calls the static form of the report with its own
    // api().
    LocalMessageListViewController::sendUnreadReport(api());
}

void LocalLineNumberViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    fitContentView();
}

void LocalLineNumberViewController::fitContentView()
{
    // Resize events can arrive before viewDidLoad has built the panel and its layout.
    if (!m_contentView || !m_contentView->layout())
        return;
    // The screen's width less its side margins.
    const int width = std::max(this->width() - 2 * kLineNumberSide, 100);
    // For example, a 375-wide screen lays the text out at 351, and any screen narrower than 124
    // still lays it out at 100.
    m_contentView->setFixedHeight(m_contentView->layout()->totalHeightForWidth(width));
}

void LocalLineNumberViewController::push()
{
    // The queue numbers open only when requireSignIn returns true.
    if (SignInGate::requireSignIn(this))
        MessageScreenOpener::push(this, QStringLiteral("SingleHosMyLineNumberViewController"), {},
                                  QStringLiteral("我的叫号"));
}
