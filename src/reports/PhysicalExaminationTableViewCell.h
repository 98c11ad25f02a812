#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QJsonObject>

// A checkup package row of the catalogue and the search: the package
// picture, the name, "适用对象：", the price as "售价：%.2f元" (the amount in
// blue, the unit in grey) and "健康导语：". 145 points.
class PhysicalExaminationTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { SexRole = Qt::UserRole + 1, PriceRole, TipRole };
    explicit PhysicalExaminationTableViewCell(QObject *parent = nullptr);

    // What a package summary shows under each role.
    static QVariant data(const QJsonObject &package, int role);
    static QString priceText(double price) { return QStringLiteral("售价：%1元").arg(price, 0, 'f', 2); }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
