#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "registration/models/ScheduleSlot.h"

// A time slot of the time-slot list, painted: the time range on the left,
// the remaining numbers on the right.
class RegistrationTimeTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { NumRemainRole = Qt::UserRole + 1 };

    explicit RegistrationTimeTableViewCell(QObject *parent = nullptr);

    // What a slot's row shows under each role, for the list's model.
    static QVariant rowData(const ScheduleSlot &slot, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
