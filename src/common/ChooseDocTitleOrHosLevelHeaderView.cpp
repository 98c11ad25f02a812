/*
 * Lays out a section header of the grid as one row: the title, then the chosen item's text in the
 * theme colour, then a stretch that keeps both at the left edge.
 */
#include "common/ChooseDocTitleOrHosLevelHeaderView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

ChooseDocTitleOrHosLevelHeaderView::ChooseDocTitleOrHosLevelHeaderView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("header"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(5, 0, 5, 0);
    row->setSpacing(10);
    m_lblTitle = new PlainLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    Theme::setTextStyle(m_lblTitle, TextStyle::Body, Theme::textColor());
    m_lblSelectTitle = new PlainLabel(this);
    m_lblSelectTitle->setObjectName(QStringLiteral("lblSelectTitle"));
    Theme::setTextStyle(m_lblSelectTitle, TextStyle::Caption, Theme::themeColor());
    row->addWidget(m_lblTitle);
    row->addWidget(m_lblSelectTitle);
    // Without the stretch the two labels would share the spare width, and the chosen text would
    // drift away from the title.
    row->addStretch(1);
}

QSize ChooseDocTitleOrHosLevelHeaderView::sizeHint() const
{
    // The grid stretches a header across its width; only the height is the header's own.
    return QSize(QWidget::sizeHint().width(), 35);
}
