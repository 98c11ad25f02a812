#pragma once

#include "platform/ui/TableCellDelegate.h"

// A department of the chosen group, in the department choice's second list.
class HospitalOffice2TableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit HospitalOffice2TableViewCell(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
