/*
 * Builds the footer that sits under a question with a free-text part: a one-pixel separator line,
 * a wrapped label and an 80-pixel-high text box. Each edit in the box is passed to the delegate
 * along with the stored section index, so the owner can tell which question's text changed.
 * setText fills the box without sending that report.
 */
#include "messages/FollowCenterAnwserTableFooterView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

FollowCenterAnwserTableFooterView::FollowCenterAnwserTableFooterView(QWidget *parent) : QWidget(parent)
{
    m_topLine = new QWidget(this);
    m_topLine->setFixedHeight(1);
    Theme::fill(m_topLine, Theme::separatorColor());
    m_lblQuestion = new PlainLabel(this);
    m_lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    m_lblQuestion->setFont(Theme::font(TextStyle::Body));
    m_lblQuestion->setWordWrap(true);
    m_textViewAnwser = new QPlainTextEdit(this);
    m_textViewAnwser->setObjectName(QStringLiteral("textViewAnwser"));
    m_textViewAnwser->setFont(Theme::font(TextStyle::Body));
    m_textViewAnwser->setFixedHeight(80);
    Theme::setBoxStyle(m_textViewAnwser, Theme::cellColor(), Theme::separatorColor());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 10);
    layout->setSpacing(6);
    layout->addWidget(m_topLine);
    layout->addWidget(m_lblQuestion);
    layout->addWidget(m_textViewAnwser);
    // The lambda reads m_section each time the text changes, so setSection can be called after
    // construction. When the delegate is unset or gone, get() yields null and the change is not
    // reported.
    connect(m_textViewAnwser, &QPlainTextEdit::textChanged, this, [this] {
        if (FollowCenterAnwserTableFooterViewDelegate *d = m_delegate.get())
            d->FooterTextViewDidChangeAtSection(m_section, m_textViewAnwser);
    });
}

void FollowCenterAnwserTableFooterView::setLabel(const QString &text, bool topLine)
{
    m_lblQuestion->setText(text);
    // The owner passes true only for a question that has no header above it, so the line gives the
    // block a top edge.
    m_topLine->setVisible(topLine);
}

void FollowCenterAnwserTableFooterView::setText(const QString &text)
{
    // Blocking signals stops setPlainText from emitting textChanged. Loading an earlier answer is
    // therefore not reported to the delegate as an edit.
    const QSignalBlocker blocker(m_textViewAnwser);
    m_textViewAnwser->setPlainText(text);
}
