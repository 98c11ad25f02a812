#pragma once

#include "registration/BookingCellDelegate.h"
#include "registration/models/DoctorListRow.h"

// A doctor of the doctor list, painted: picture, name and title, speciality,
// and (except for same-day registration) the open dates with the booking
// button, whose look follows the row's schedule state. The section headers
// carry the registration category with a bar under its name. A press on the
// button is a press on the row: both open the same doctor screen.
class ChooseDoctorTableViewCell : public BookingCellDelegate
{
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, GoodAtRole, PhotoRole, DatesRole, ButtonTitleRole, ButtonLookRole };

    explicit ChooseDoctorTableViewCell(bool showsDates, QObject *parent = nullptr);

    // What a doctor's row shows under each role, for the list's model.
    static QVariant rowData(const DoctorListRow &row, int role);

    bool showsDates() const { return m_showsDates; }
    // Where a row's booking button lies inside the row's rectangle.
    QRect appointmentBtnRect(const QRect &row) const;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    bool m_showsDates;
};
