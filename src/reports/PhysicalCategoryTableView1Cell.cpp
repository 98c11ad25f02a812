/*
 * Draws one row of the category table from two roles that rowData supplies: the category name and
 * whether it is the chosen one.
 */
#include "reports/PhysicalCategoryTableView1Cell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

PhysicalCategoryTableView1Cell::PhysicalCategoryTableView1Cell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(Theme::rowHeight());
}

QVariant PhysicalCategoryTableView1Cell::rowData(const CheckupCategory &category, bool selected, int role)
{
    if (role == Qt::DisplayRole)
        return category.packageTypeName;
    if (role == SelectedRole)
        return selected;
    return QVariant();
}

void PhysicalCategoryTableView1Cell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const bool selected = index.data(SelectedRole).toBool();
    painter->fillRect(rect, selected ? Theme::checkupCategoryColor() : Theme::backgroundColor());
    // The chosen row's mark is a bar 4 wide, inset 10 at top and bottom, so a row 44 high gets a
    // bar 24 high.
    if (selected)
        painter->fillRect(QRect(rect.left(), rect.top() + 10, 4, rect.height() - 20), Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(selected ? Theme::barTextColor() : Theme::checkupCategoryTextColor());
    // Text keeps 12 on the left and 6 on the right and is elided at the right end.
    const QRect text = rect.adjusted(12, 0, -6, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
}
