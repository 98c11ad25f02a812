/*
 * Shows the total of an expense sheet as a caption on the left and an amount label pushed right by
 * a stretch, which the caller fills through lblTotalFee. A dashed rule is painted over the styled
 * background.
 */
#include "payments/ExpensesDetailHeaderView.h"

#include "payments/DashedRule.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

ExpensesDetailHeaderView::ExpensesDetailHeaderView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ExpensesDetailHeaderView"));
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_StyledBackground);
    Theme::fill(this, Theme::cellColor());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Theme::sideMargins(0, 1));
    QLabel *caption = new PlainLabel(QStringLiteral("费用总额（元）"), this);
    Theme::setTextStyle(caption, TextStyle::Body, Theme::secondaryTextColor());
    row->addWidget(caption);
    row->addStretch(1);
    m_lblTotalFee = new PlainLabel(this);
    m_lblTotalFee->setObjectName(QStringLiteral("lblTotalFee"));
    Theme::setTextStyle(m_lblTotalFee, TextStyle::Amount, Theme::feeAmountColor());
    row->addWidget(m_lblTotalFee);
}

void ExpensesDetailHeaderView::paintEvent(QPaintEvent *event)
{
    // The base paint runs first so the rule lands on top of the filled background. With kHeight
    // 58, y 57 is the widget's last pixel row, so the rule forms its bottom edge.
    QWidget::paintEvent(event);
    // 57 from the top, across the width.
    QPainter painter(this);
    DashedRule::draw(&painter, 57, width());
}
