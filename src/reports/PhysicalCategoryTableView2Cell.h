#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "reports/models/CheckupCategory.h"

// A sub-category of the category panel's right table: white text on the
// light blue when chosen, dark text on white otherwise. 44 points.
class PhysicalCategoryTableView2Cell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { SelectedRole = Qt::UserRole + 1 };
    explicit PhysicalCategoryTableView2Cell(QObject *parent = nullptr);

    static QVariant rowData(const CheckupCategory::Child &child, bool selected, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
