#pragma once

#include "platform/ui/TableCellDelegate.h"

#include "reports/models/CheckupOrder.h"

// A checkup order: package, examination date (yyyy/MM/dd), price as the
// service writes it and the state stamp on the right. 86 points.
class PhysicalExaminationOrdersTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { ResDateRole = Qt::UserRole + 1, AllPriceRole, StampRole };
    explicit PhysicalExaminationOrdersTableViewCell(QObject *parent = nullptr);

    static QVariant rowData(const CheckupOrder &order, int role);
    // "yyyyMMdd" written again as "yyyy/MM/dd"; empty when it does not parse.
    static QString resDateText(const QString &resDate);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
