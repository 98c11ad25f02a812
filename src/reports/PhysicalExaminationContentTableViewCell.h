#pragma once

#include "platform/ui/TableCellDelegate.h"

#include "reports/models/CheckupPackageItem.h"

// An examination item of a package: its number, name and clinical meaning
// in three columns between grey dashed rules. A row is as tall as the
// meaning laid out 140.5 points wide in 14 points, plus 27.
class PhysicalExaminationContentTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, ClinicalRole };
    explicit PhysicalExaminationContentTableViewCell(QObject *parent = nullptr);

    static QVariant rowData(const CheckupPackageItem &item, int role);
    static int heightFor(const QString &clinical);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
