#pragma once

#include "registration/BookingCellDelegate.h"
#include "registration/models/FavouriteDoctor.h"

// A favourite doctor, painted: photo, name with the title beside it, what the
// doctor is good at, and the booking button on the right.
class MyDoctorCell : public BookingCellDelegate
{
    Q_OBJECT
public:
    enum Role { RankRole = Qt::UserRole + 1, SkillRole, PhotoRole };

    explicit MyDoctorCell(QObject *parent = nullptr);

    // What a favourite's row shows under each role, for the list's model.
    static QVariant rowData(const FavouriteDoctor &doctor, int role);

    // Where a row's booking button lies inside the row's rectangle.
    static QRect bookButtonRect(const QRect &row);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
