/*
 * Paints a category header and toggles its open state on a tap. The header holds no widget; a
 * table delegate asks it to paint into a row's rectangle, and the caller keeps its category, fee
 * and section.
 */
#include "payments/ExpensesSubCostListHeaderView.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

void ExpensesSubCostListHeaderView::click()
{
    // The flip comes before the call, so the delegate receives the new state together with the
    // stored section.
    m_isSpread = !m_isSpread;
    // When get() yields null, the flip still takes effect and nobody is told.
    if (ExpensesSubCostListHeaderViewDelegate *told = m_delegate.get())
        told->expensesSubCostListHeaderViewDidClick(m_isSpread, section);
}

void ExpensesSubCostListHeaderView::paint(QPainter *painter, const QRect &rect) const
{
    // viewBG: grey while open, white while closed; imgView: 展开 / 展开2.
    painter->fillRect(rect, m_isSpread ? Theme::openCategoryColor() : Theme::cellColor());
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::separatorColor());
    const QSize mark(16, 16);
    const QRect markRect(rect.left() + 15, rect.center().y() - mark.height() / 2 + 1, mark.width(), mark.height());
    painter->drawPixmap(markRect, SvgImage::pixmap(m_isSpread ? QStringLiteral(":/images/展开.svg")
                                                              : QStringLiteral(":/images/展开2.svg"),
                                                   mark));
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(Theme::textColor());
    const int left = markRect.right() + 10;
    // The subtotal takes the right half, ending 15 from the right edge. The name runs from after
    // the mark to the middle and is elided to that width, so a long name never runs under the
    // amount.
    const QRect feeRect(rect.center().x(), rect.top(), rect.right() - 15 - rect.center().x(), rect.height());
    painter->drawText(QRect(left, rect.top(), feeRect.left() - left, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(category, Qt::ElideRight, feeRect.left() - left));
    painter->setPen(Theme::feeAmountColor());
    painter->drawText(feeRect, Qt::AlignRight | Qt::AlignVCenter, fee);
}
