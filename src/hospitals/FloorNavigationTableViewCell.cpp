/*
 * Draws the guide's floor list as a sectioned table. Each header shows the floor from m_floors at
 * the header's section number, and the row under an open floor shows that floor's layer text
 * wrapped to the view's width. Row heights are measured with the same text, font and inset that
 * paintRow draws with, so the measured height and the drawn text agree; headers take a fixed
 * height. setFloors must hold the floors in section order before painting, or a header finds no
 * floor and draws blank.
 */
#include "hospitals/FloorNavigationTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>

FloorNavigationTableViewCell::FloorNavigationTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // The header draws its own bottom line instead of using separators.
    setSeparatorsShown(false);
}

int FloorNavigationTableViewCell::rowHeightFor(const QString &layerInfo, int width)
{
    const QString text = FloorGuide::layerText(layerInfo);
    // An empty layer text gives a row of no height, so an open floor without details shows nothing
    // under its header.
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(Theme::font(TextStyle::Note));
    // The text wraps inside the row's width less both insets, at least 1 pixel wide, with a height
    // large enough that only the width limits it.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, qMax(1, width - 2 * kTextInset), 100000),
                                              Qt::TextWordWrap | Qt::AlignLeft, text);
    // The 15 extra covers paintRow's 7-pixel top offset plus space below; for example, a text
    // measuring 34 high gives a 49-high row.
    return bounds.height() > 0 ? bounds.height() + 15 : 0;
}

int FloorNavigationTableViewCell::rowWidth() const
{
    // Falls back to 320 while the delegate has no table or list view, so heights can still be
    // measured.
    if (tableView() && tableView()->listView())
        return tableView()->listView()->viewport()->width();
    return 320;
}

int FloorNavigationTableViewCell::heightForRow(const QModelIndex &index) const
{
    return rowHeightFor(index.data().toString(), rowWidth());
}

QSize FloorNavigationTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headers take kHeaderHeight; every other index gets the base delegate's size.
    if (index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header))
        return QSize(0, kHeaderHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void FloorNavigationTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setPen(Theme::secondaryTextColor());
    painter->setFont(Theme::font(TextStyle::Note));
    // Uses the same font and insets as rowHeightFor, starting 7 from the top, so the text fits the
    // height measured there.
    painter->drawText(rect.adjusted(kTextInset, 7, -kTextInset, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      FloorGuide::layerText(index.data().toString()));
}

void FloorNavigationTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    const int section = index.data(SectionedListModel::SectionRole).toInt();
    // value() gives an empty Floor for a section outside m_floors, so such a header draws blank
    // text.
    const FloorGuide::Floor floor = m_floors.value(section);
    // The right side keeps 24 more than the inset free, leaving room for the 14-wide arrow.
    const QRect text = rect.adjusted(kTextInset, 4, -(kTextInset + 24), -4);
    painter->setPen(Theme::themeColor());
    painter->setFont(Theme::font(TextStyle::Heading));
    // The title takes its own width plus a 12-pixel gap, but never more than a third of the text
    // area; a 300-wide area caps it at 100.
    const int titleWidth = qMin(text.width() / 3, QFontMetrics(painter->font()).horizontalAdvance(floor.title) + 12);
    painter->drawText(QRect(text.left(), text.top(), titleWidth, text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      floor.title);
    painter->setPen(Theme::captionTextColor());
    painter->setFont(Theme::font(TextStyle::Note));
    // The short description fills what the title leaves and is cut with an ellipsis when it is too
    // long.
    const QRect info = text.adjusted(titleWidth, 0, 0, 0);
    painter->drawText(info, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(painter->font()).elidedText(floor.info, Qt::ElideRight, info.width()));
    // The arrow points down while the section is open and right while it is collapsed.
    const bool open = !index.data(SectionedListModel::CollapsedRole).toBool();
    const QString arrow = open ? QStringLiteral(":/images/FloorNavigationCellImage_down.svg")
                               : QStringLiteral(":/images/FloorNavigationCellImage_right.svg");
    // The arrow is a 14-pixel square, vertically centred, ending kTextInset from the right edge.
    const QRect arrowRect(rect.right() - kTextInset - 14, rect.center().y() - 7, 14, 14);
    painter->drawPixmap(arrowRect, SvgImage::pixmap(arrow, arrowRect.size()));
    painter->setPen(Theme::separatorColor());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}
