#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "reports/models/CheckupSchedule.h"

// An examination date: the day as yyyy/MM/dd on the left, the half day on the right.
class PhysicalExaminationChooseDateTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { AmpmRole = Qt::UserRole + 1 };
    explicit PhysicalExaminationChooseDateTableViewCell(QObject *parent = nullptr);

    static QVariant rowData(const CheckupSchedule &schedule, int role);

    // "yyyy/MM/dd" of an eight-digit schDate.
    static QString dateText(const QString &schDate);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
