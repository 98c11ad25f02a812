/*
 * Sizes and paints the section gaps of a sectioned list whose ordinary rows are drawn by the base
 * delegate. sizeHint reads each index's kind and section from the SectionedListModel roles, and
 * these mixed heights are why rowsHaveOneHeight is false.
 */
#include "hospitals/CommonTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>

CommonTableViewCell::CommonTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("CommonTableViewCell"));
    setRowHeight(kRowHeight);
}

QSize CommonTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto kind = SectionedListModel::Kind(index.data(SectionedListModel::KindRole).toInt());
    // Section 0's header is 15 high and every later header is 10.
    if (kind == SectionedListModel::Kind::Header)
        return QSize(0, index.data(SectionedListModel::SectionRole).toInt() == 0 ? kFirstHeaderHeight : kHeaderHeight);
    if (kind == SectionedListModel::Kind::Footer)
        return QSize(0, kFooterHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void CommonTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    // Headers and footers are filled with the background colour, so they read as space between
    // sections rather than as rows.
    painter->fillRect(rect, Theme::backgroundColor());
}

void CommonTableViewCell::paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &) const
{
    painter->fillRect(rect, Theme::backgroundColor());
}
