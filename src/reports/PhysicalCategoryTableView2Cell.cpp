/*
 * Draws one sub-category row from the child's name and chosen flag, which rowData maps to the
 * display role and SelectedRole; unlike the left table, a chosen row here gets no side mark.
 */
#include "reports/PhysicalCategoryTableView2Cell.h"

#include "platform/ui/Theme.h"

#include <QPainter>

PhysicalCategoryTableView2Cell::PhysicalCategoryTableView2Cell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(Theme::rowHeight());
}

QVariant PhysicalCategoryTableView2Cell::rowData(const CheckupCategory::Child &child, bool selected, int role)
{
    if (role == Qt::DisplayRole)
        return child.childName;
    if (role == SelectedRole)
        return selected;
    return QVariant();
}

void PhysicalCategoryTableView2Cell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const bool selected = index.data(SelectedRole).toBool();
    // Rows that are not chosen take the cell colour.
    painter->fillRect(rect, selected ? Theme::checkupCategoryColor() : Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Body));
    painter->setPen(selected ? Theme::barTextColor() : Theme::emphasisTextColor());
    // The name starts 15 in, stops 6 from the right, and ends in an ellipsis when it is too long.
    const QRect text = rect.adjusted(15, 0, -6, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
}
