#pragma once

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

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
