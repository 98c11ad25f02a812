/*
 * Paints one number of the number grid as a rounded, outlined box at the fixed itemSize. The
 * number sits in the upper half and the elided time text below it, and the box is filled with the
 * chosen colour while pressed.
 */
#include "registration/ChooseNumberCollectionViewCell.h"

#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

ChooseNumberCollectionViewCell::ChooseNumberCollectionViewCell(QObject *parent) : QStyledItemDelegate(parent)
{ }

QSize ChooseNumberCollectionViewCell::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return itemSize();
}

void ChooseNumberCollectionViewCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The 5-pixel inset leaves a gap around each box: a 100x64 item gives a 90x54 box.
    const QRect box = option.rect.adjusted(5, 5, -5, -5);
    QPainterPath path;
    path.addRoundedRect(box, 5, 5);
    const bool pressed = option.state & QStyle::State_Sunken;
    painter->fillPath(path, pressed ? Theme::chosenOptionColor() : Theme::cellColor());
    painter->setPen(QPen(Theme::themeColor(), 1));
    painter->drawPath(path);
    // The number takes the top half, starting 4 px down. For a 54-high box it gets 27 px, so
    // number.bottom() is box.top() + 30.
    const QRect number(box.left(), box.top() + 4, box.width(), box.height() / 2);
    painter->setFont(Theme::font(TextStyle::Figure));
    painter->setPen(Theme::themeColor());
    painter->drawText(number, Qt::AlignCenter, index.data().toString());
    // The time fills the rest with 2 px side insets and 2 px spare at the bottom. For the 54-high
    // box that is 53 - 30 - 2 = 21 px high.
    const QRect time(box.left() + 2, number.bottom(), box.width() - 4, box.bottom() - number.bottom() - 2);
    painter->setFont(Theme::font(TextStyle::Footnote));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(time, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(index.data(TimeRole).toString(), Qt::ElideRight, time.width()));
    painter->restore();
}
