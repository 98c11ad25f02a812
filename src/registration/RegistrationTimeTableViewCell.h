#pragma once

#include "platform/ui/TableCellDelegate.h"

// A time slot of the time-slot list, painted: the time range on the left,
// the remaining numbers on the right.
class RegistrationTimeTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { NumRemainRole = Qt::UserRole + 1 };

    explicit RegistrationTimeTableViewCell(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
