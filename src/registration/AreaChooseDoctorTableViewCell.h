#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "registration/models/DoctorModel.h"

// A doctor of the region-wide doctor list and of the doctor search, painted:
// the round picture ("NoPhoto" until it arrives), the name with the title,
// the hospital and department, and two lines of the introduction. 127 points.
class AreaChooseDoctorTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, HosNameRole, DeptNameRole, IntroRole, PhotoRole };

    explicit AreaChooseDoctorTableViewCell(QObject *parent = nullptr);

    // What a doctor's row shows under each role, for the lists' models.
    static QVariant rowData(const DoctorModel &doctor, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
