#pragma once

#include "hospitals/models/ParkingFloor.h"
#include "platform/ui/TableCellDelegate.h"

// A parking floor: a round colour mark, the floor's name, when the count was
// asked ("更新于HH:mm") and, on the right, the free places.
class GarageManageTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    // Roles of a row besides its name (Qt::DisplayRole).
    enum Role { LeftNumRole = Qt::UserRole + 1, UpdateTimeRole };
    static constexpr int kRowHeight = 64;

    explicit GarageManageTableViewCell(QObject *parent = nullptr);

    // What a floor's row shows under each role; updateTime is when the count was asked.
    static QVariant rowData(const ParkingFloor &floor, const QString &updateTime, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
