#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "reports/models/CheckupCategory.h"

// A package category of the category panel's left table: white text on
// the light blue with its mark when chosen, grey text on the background
// colour otherwise. 44 points.
class PhysicalCategoryTableView1Cell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { SelectedRole = Qt::UserRole + 1 };
    explicit PhysicalCategoryTableView1Cell(QObject *parent = nullptr);

    static QVariant rowData(const CheckupCategory &category, bool selected, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
