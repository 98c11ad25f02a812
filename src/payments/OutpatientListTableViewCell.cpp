/*
 * Base delegate for the outpatient lists. Header rows take the height given to the constructor;
 * all other rows take the delegate's row height. paintDateHeader splits the header text at the
 * newline. It draws the date in a centred pill and, on headers at least 60 high, the hospital on a
 * strip with rounded top corners. paintDisclosure draws a chevron at a card's right end.
 */
#include "payments/OutpatientListTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

OutpatientListTableViewCell::OutpatientListTableViewCell(int headerHeight, int rowHeight, QObject *parent)
    : TableCellDelegate(parent), m_headerHeight(headerHeight)
{
    setRowHeight(rowHeight);
    setSeparatorsShown(false);
}

QSize OutpatientListTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headers are recognised by SectionedListModel's kind role; every other row keeps the base
    // size hint.
    if (index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header))
        return QSize(0, m_headerHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void OutpatientListTableViewCell::paintDateHeader(QPainter *painter, const QRect &rect, const QModelIndex &index,
                                                  int tagTop, int tagHeight, bool hospitalRule) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    const QStringList parts = index.data().toString().split(QLatin1Char('\n'));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(Theme::font(TextStyle::Note));
    const QString date = parts.value(0);
    // The pill is 30 pixels wider than the date text; a 70-pixel date in a 355-wide header gives a
    // 100-wide pill starting 127 pixels in.
    const int width = painter->fontMetrics().horizontalAdvance(date) + 30;
    const QRect tag(rect.left() + (rect.width() - width) / 2, rect.top() + tagTop, width, tagHeight);
    QPainterPath pill;
    // A radius of half the height gives fully round ends.
    pill.addRoundedRect(tag, tagHeight / 2, tagHeight / 2);
    painter->fillPath(pill, Theme::reportDayHeaderColor());
    painter->setPen(Theme::barTextColor());
    painter->drawText(tag, Qt::AlignCenter, date);
    const QString hosName = parts.value(1);
    // Without a hospital name, or on a header under 60 pixels, only the pill is drawn.
    if (hosName.isEmpty() || rect.height() < 60)
        return;
    // The strip runs from 8 pixels below the pill to the header's bottom, inset 10 pixels on each
    // side.
    const QRect bar(rect.left() + 10, tag.bottom() + 8, rect.width() - 20, rect.bottom() - tag.bottom() - 8);
    QPainterPath top;
    // The rounded shape reaches 5 pixels past the clip, so only its top corners are rounded and
    // its bottom meets the card square.
    top.addRoundedRect(bar.adjusted(0, 0, 0, 5), 5, 5);
    painter->setClipRect(bar);
    painter->fillPath(top, Theme::cellColor());
    // Clipping is switched off again so later painting is not cut.
    painter->setClipping(false);
    if (hospitalRule)
        painter->fillRect(QRect(bar.left() + 12, bar.bottom(), bar.width() - 24, 1), Theme::separatorColor());
    painter->setPen(Theme::themeColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->drawText(bar.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, hosName);
}

void OutpatientListTableViewCell::paintDisclosure(QPainter *painter, const QRect &card)
{
    painter->setPen(QPen(Theme::disclosureColor(), 2));
    // The chevron is centred vertically, 14 pixels in from the card's right edge, 5 pixels wide
    // and 10 tall; the pen stays set afterwards.
    const QPoint c(card.right() - 14, card.center().y());
    painter->drawPolyline(QList<QPoint>{c + QPoint(-3, -5), c + QPoint(2, 0), c + QPoint(-3, 5)});
}
