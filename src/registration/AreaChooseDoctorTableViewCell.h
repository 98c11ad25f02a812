#pragma once

#include "platform/ui/TableCellDelegate.h"

// A doctor of the region-wide doctor list and of the doctor search, painted:
// the round picture ("NoPhoto" until it arrives), the name with the title,
// the hospital and department, and two lines of the introduction. 127 points.
class AreaChooseDoctorTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, HosNameRole, DeptNameRole, IntroRole, PhotoRole };

    explicit AreaChooseDoctorTableViewCell(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
