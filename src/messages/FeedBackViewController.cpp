/*
 * Collects a feedback text of at most kMaxLength characters, with a counter of how many are left,
 * and sends it with 101401 once the person is signed in. Each edit passes through kept, which cuts
 * the text and may rewrite the box, and then the counter is redrawn. On success the button is
 * disabled and a timed notice is shown that closes the page. On failure the service's message is
 * alerted after a short delay.
 */
#include "messages/FeedBackViewController.h"

#include "common/RequestScope.h"
#include "common/SignInGate.h"
#include "core/Session.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TextLengthLimit.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kMessageDelayMs = 600;
constexpr double kThanksSeconds = 3.0;
} // namespace

FeedBackViewController::FeedBackViewController(QWidget *parent) : BaseViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("FeedBackViewController"));
}

QString FeedBackViewController::kept(const QString &typed)
{
    // A lone space counts as nothing typed, so typing only a space clears the box.
    const QString text = TextLengthLimit::cut(typed, kMaxLength);
    return text == QStringLiteral(" ") ? QString() : text;
}

QString FeedBackViewController::counterText(const QString &text)
{
    // The remainder is held at zero or above.
    return QStringLiteral("您的意见将帮助我们改进产品和服务(还可以输入%1字)")
        .arg(std::max(0, kMaxLength - int(text.size())));
}

void FeedBackViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("意见反馈"));
    Theme::fill(this, Theme::backgroundColor());

    m_topLabel = new PlainLabel(counterText(QString()), this);
    m_topLabel->setObjectName(QStringLiteral("topLabel"));
    Theme::setTextStyle(m_topLabel, TextStyle::Note, Theme::secondaryTextColor());
    m_topLabel->setWordWrap(true);

    m_txtFeedBack = new QPlainTextEdit(this);
    m_txtFeedBack->setObjectName(QStringLiteral("txtFeedBack"));
    m_txtFeedBack->setFont(Theme::font(TextStyle::Body));
    m_txtFeedBack->setPlaceholderText(QStringLiteral("请输入反馈内容"));
    m_txtFeedBack->setFixedHeight(180);
    Theme::setBoxStyle(m_txtFeedBack, Theme::cellColor(), Theme::fieldBorderColor(), Theme::cornerRadius());

    m_submitButton = new QPushButton(QStringLiteral("提交"), this);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setFixedHeight(Theme::rowHeight());
    Theme::setButtonStyle(m_submitButton, ButtonStyle::Filled, TextStyle::Prominent);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Theme::sideMargins(12, 20));
    layout->setSpacing(10);
    layout->addWidget(m_topLabel);
    layout->addWidget(m_txtFeedBack);
    layout->addSpacing(10);
    layout->addWidget(m_submitButton);
    layout->addStretch(1);

    connect(m_txtFeedBack, &QPlainTextEdit::textChanged, this, &FeedBackViewController::textViewDidChange);
    connect(m_submitButton, &QPushButton::clicked, this, &FeedBackViewController::submit);
}

void FeedBackViewController::textViewDidChange()
{
    const QString typed = m_txtFeedBack->toPlainText();
    const QString text = kept(typed);
    if (text != typed) {
        // The blocker stops the write-back of the cut text from raising textChanged and calling
        // this again.
        const QSignalBlocker blocker(m_txtFeedBack);
        m_txtFeedBack->setPlainText(text);
        // Cutting drops text from the end, so the cursor returns to the end of what is kept.
        m_txtFeedBack->moveCursor(QTextCursor::End);
    }
    m_topLabel->setText(counterText(text));
}

void FeedBackViewController::submit()
{
    endEditing();
    // Back on the form after signing in, the user sends again.
    if (!SignInGate::requireSignIn(this))
        return;
    const QString psnId = Session::psnId();
    const QString content = m_txtFeedBack->toPlainText();
    // Only an empty box is refused here; whitespace other than a lone space counts as content.
    if (content.isEmpty()) {
        alert(QStringLiteral("请输入反馈内容"));
        return;
    }
    api()
        .call(QStringLiteral("101401"),
              {{QStringLiteral("psnId"), psnId},
               {QStringLiteral("phone"), Session::phone()},
               {QStringLiteral("content"), content}},
              RequestScope::Errors::Silent)
        .busy()
        .userStarted()
        .submits()
        .success([this](const QJsonValue &, const QString &messageOut) {
            // Disabling the button keeps the same feedback from being sent twice while the thanks
            // shows.
            m_submitButton->setEnabled(false);
            sent(messageOut);
        })
        .failure([this](const QJsonValue &, const QString &messageOut) {
            // The failure alert waits 600 ms, just as the success notice does.
            Dispatch::after(kMessageDelayMs, this, [this, messageOut] { alert(messageOut); });
        });
}

void FeedBackViewController::sent(const QString &message)
{
    // After 600 ms a notice stays for 3 seconds, and its callback pops this page if it is still in
    // a navigation stack.
    Dispatch::after(kMessageDelayMs, this, [this, message] {
        // The thanks closes the form when it goes.
        notice(message, kThanksSeconds, [this] {
            if (NavigationController *nav = navigationController())
                nav->popViewControllerAnimated(true);
        });
    });
}
