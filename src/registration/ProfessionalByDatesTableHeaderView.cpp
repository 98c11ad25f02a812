/*
 * Paints a collapsible group header directly with a painter, without any widget. It fills the cell
 * background, draws a one-pixel separator on the bottom row, draws the title left-aligned and
 * elided, and places a 14 by 14 arrow at the right. The open flag chooses both the title colour
 * and the arrow image.
 */
#include "registration/ProfessionalByDatesTableHeaderView.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

QString ProfessionalByDatesTableHeaderView::arrowImage(bool open)
{
    return open ? QStringLiteral(":/images/cellArrow2.svg") : QStringLiteral(":/images/cellArrow1.svg");
}

void ProfessionalByDatesTableHeaderView::paint(QPainter *painter, const QRect &rect, const QString &title, bool open)
{
    painter->fillRect(rect, Theme::cellColor());
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::separatorColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(open ? Theme::themeColor() : Theme::textColor());
    // There is a 15 px inset on the left, and 40 px are kept on the right for the arrow (15 margin
    // + 14 arrow + 11 gap), so a long title is elided before it reaches the arrow.
    const QRect text = rect.adjusted(15, 0, -40, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
    // The arrow is centred vertically. For a 44 px header with its top at 0, center().y() is
    // (0+43)/2 = 21, so the arrow spans y 14 to 27.
    const QSize arrow(14, 14);
    painter->drawPixmap(
        QRect(rect.right() - 15 - arrow.width(), rect.center().y() - arrow.height() / 2, arrow.width(), arrow.height()),
        SvgImage::pixmap(arrowImage(open), arrow));
}
