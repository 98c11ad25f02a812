#pragma once

#include "registration/BookingCellDelegate.h"

// A schedule of the doctor screen, painted: the date line ("2016-05-12 周四
// 上午") and the state button titled with the service's state text, its look
// by the schedule's state. The section header carries the department with a
// bar under its name. Only an open schedule's button takes taps.
class SchTableViewCell : public BookingCellDelegate
{
    Q_OBJECT
public:
    enum Role { ButtonTitleRole = Qt::UserRole + 1, ButtonLookRole };

    explicit SchTableViewCell(QObject *parent = nullptr);

    // Where a row's state button lies inside the row's rectangle.
    static QRect btnRect(const QRect &row);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
