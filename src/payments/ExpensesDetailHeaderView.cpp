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
    row->setContentsMargins(15, 0, 15, 1);
    QLabel *caption = new PlainLabel(QStringLiteral("费用总额（元）"), this);
    caption->setFont(Theme::systemFont(15));
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::secondaryTextColor())));
    row->addWidget(caption);
    row->addStretch(1);
    m_lblTotalFee = new PlainLabel(this);
    m_lblTotalFee->setObjectName(QStringLiteral("lblTotalFee"));
    m_lblTotalFee->setFont(Theme::systemFont(22, true));
    m_lblTotalFee->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::feeAmountColor())));
    row->addWidget(m_lblTotalFee);
}

void ExpensesDetailHeaderView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // 57 from the top, across the width.
    QPainter painter(this);
    DashedRule::draw(&painter, 57, width());
}
