/*
 * Paints a fixed-height heading bar: a cell-coloured fill, a 1-pixel line at the top and another
 * at the bottom, and the title at a fixed offset with a 4-pixel theme-colour underline exactly as
 * wide as the text.
 */
#include "hospitals/GuideHeadingBar.h"

#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QPainter>

GuideHeadingBar::GuideHeadingBar(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setFixedHeight(kHeight);
    // The title also serves as the widget's accessible name.
    setAccessibleName(title);
}

void GuideHeadingBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::cellColor());
    painter.fillRect(QRect(0, 0, width(), 1), Theme::panelLineColor());
    painter.fillRect(QRect(0, kHeight - 1, width(), 1), Theme::answerBorderColor());
    const QFont font = Theme::font(TextStyle::Body);
    const QFontMetrics metrics(font);
    // The title box is sized to the text's width and line height, 10 from the left and 9 from the
    // top.
    const QRect title(10, 9, metrics.horizontalAdvance(m_title), metrics.height());
    painter.setFont(font);
    painter.setPen(Theme::emphasisTextColor());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop, m_title);
    // A 60-wide title gets a 60×4 underline starting just below its box.
    painter.fillRect(QRect(title.left(), title.bottom() + 1, title.width(), 4), Theme::themeColor());
}
