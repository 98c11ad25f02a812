#pragma once

#include "platform/ui/TableCellDelegate.h"

#include "reports/models/CheckupPackage.h"

// A checkup package row of the catalogue and the search: the package
// picture, the name, "适用对象：", the price as "售价：%.2f元" (the amount in
// blue, the unit in grey) and "健康导语：". 145 points.
class PhysicalExaminationTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { SexRole = Qt::UserRole + 1, PriceRole, TipRole };
    explicit PhysicalExaminationTableViewCell(QObject *parent = nullptr);

    // What a package shows under each role.
    static QVariant rowData(const CheckupPackage &package, int role);
    // "售价：%.2f元" of the price read as money.
    static QString priceText(const QString &price);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
