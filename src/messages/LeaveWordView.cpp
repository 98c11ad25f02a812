/*
 * Builds one question of the leave-word form: a question label above an 89-pixel answer box,
 * inside a strip panel. The answer is cut to kMaxLength on every text change and again when the
 * box loses focus. setEditable makes the box read-only or editable, and answer returns its current
 * text.
 */
#include "messages/LeaveWordView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/TextLengthLimit.h"
#include "platform/ui/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

LeaveWordView::LeaveWordView(QWidget *parent) : QWidget(parent)
{
    m_viewContainContent = new QWidget(this);
    m_viewContainContent->setObjectName(QStringLiteral("viewContainContent"));
    Theme::setStripStyle(m_viewContainContent, Theme::cellColor(), Theme::panelLineColor());

    m_labelQuestion = new PlainLabel(m_viewContainContent);
    m_labelQuestion->setObjectName(QStringLiteral("labelQuestion"));
    Theme::setTextStyle(m_labelQuestion, TextStyle::Body, Theme::emphasisTextColor());
    m_labelQuestion->setWordWrap(true);

    m_textView = new QPlainTextEdit(m_viewContainContent);
    m_textView->setObjectName(QStringLiteral("TextView"));
    m_textView->setFont(Theme::font(TextStyle::Body));
    m_textView->setFixedHeight(89);
    m_textView->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; border: 1px solid %2; background: %3; }")
                                  .arg(Theme::css(Theme::emphasisTextColor()), Theme::css(Theme::answerBorderColor()),
                                       Theme::css(Theme::cellColor())));
    // The filter lets this view see the box lose focus.
    m_textView->installEventFilter(this);

    auto *content = new QVBoxLayout(m_viewContainContent);
    content->setContentsMargins(10, 6, 10, 10);
    content->setSpacing(6);
    content->addWidget(m_labelQuestion);
    content->addWidget(m_textView);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->addWidget(m_viewContainContent);

    // Every change, whether typed, pasted or set by setAnswer, passes through the limit.
    connect(m_textView, &QPlainTextEdit::textChanged, this, &LeaveWordView::keepWithinLimit);
}

void LeaveWordView::setQuestion(const QString &question)
{
    m_labelQuestion->setText(question);
}

QString LeaveWordView::question() const
{
    return m_labelQuestion->text();
}

QString LeaveWordView::answer() const
{
    return m_textView->toPlainText();
}

void LeaveWordView::setAnswer(const QString &answer)
{
    // Signals are not blocked here, so a loaded answer longer than the limit is cut as well.
    m_textView->setPlainText(answer);
}

void LeaveWordView::setEditable(bool editable)
{
    m_textView->setReadOnly(!editable);
}

bool LeaveWordView::eventFilter(QObject *watched, QEvent *event)
{
    // Ending the editing applies the cut once more.
    if (watched == m_textView && event->type() == QEvent::FocusOut)
        keepWithinLimit();
    return QWidget::eventFilter(watched, event);
}

void LeaveWordView::keepWithinLimit()
{
    const QString text = m_textView->toPlainText();
    // TextLengthLimit::cut applies the kMaxLength limit of 300 to the text.
    const QString kept = TextLengthLimit::cut(text, kMaxLength);
    // Returning when nothing was cut avoids rewriting the text, which would move the cursor on
    // every keystroke.
    if (kept == text)
        return;
    // Without the blocker, setPlainText would emit textChanged and call this method again.
    const QSignalBlocker blocker(m_textView);
    m_textView->setPlainText(kept);
    // After the text is replaced, the cursor goes to the end so typing continues after the kept
    // text.
    m_textView->moveCursor(QTextCursor::End);
}
