/*
 * Builds the header shown above a question: a row with a blue mark and the category title, then a
 * separator line, then the wrapped question. The mark, title and line appear only when setCategory
 * gets a non-empty text. setIsNoContent switches all three together and records the state that
 * isNoContent returns.
 */
#include "messages/FollowCenterAnwserTableHeaderView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FollowCenterAnwserTableHeaderView::FollowCenterAnwserTableHeaderView(QWidget *parent) : QWidget(parent)
{
    m_viewBlue = new QWidget(this);
    m_viewBlue->setFixedSize(4, 16);
    Theme::fill(m_viewBlue, Theme::themeColor());
    m_lblContent = new PlainLabel(this);
    m_lblContent->setObjectName(QStringLiteral("lblContent"));
    m_lblContent->setFont(Theme::font(TextStyle::Heading));
    m_lblContent->setWordWrap(true);
    m_viewLine = new QWidget(this);
    m_viewLine->setFixedHeight(1);
    Theme::fill(m_viewLine, Theme::separatorColor());
    m_lblQuestion = new PlainLabel(this);
    m_lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    m_lblQuestion->setFont(Theme::font(TextStyle::Body));
    m_lblQuestion->setWordWrap(true);

    auto *title = new QHBoxLayout;
    title->setContentsMargins(8, 0, 8, 0);
    title->setSpacing(6);
    title->addWidget(m_viewBlue);
    title->addWidget(m_lblContent, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 6);
    layout->setSpacing(6);
    layout->addLayout(title);
    layout->addWidget(m_viewLine);
    layout->addWidget(m_lblQuestion);
    // The outer layout has no side margins, so the label carries its own 8-pixel margins to line
    // up with the title row.
    m_lblQuestion->setContentsMargins(8, 0, 8, 0);
    // Starting hidden means a header that never receives setCategory shows only its question.
    setIsNoContent(true);
}

void FollowCenterAnwserTableHeaderView::setQuestion(const QString &question)
{
    m_lblQuestion->setText(question);
}

void FollowCenterAnwserTableHeaderView::setCategory(const QString &content)
{
    m_lblContent->setText(content);
    // For example, an empty category gives noContent true, which hides the mark, the line and the
    // title. Any other text shows all three.
    setIsNoContent(content.isEmpty());
}

void FollowCenterAnwserTableHeaderView::setIsNoContent(bool noContent)
{
    m_isNoContent = noContent;
    m_viewBlue->setVisible(!noContent);
    m_viewLine->setVisible(!noContent);
    m_lblContent->setVisible(!noContent);
}
