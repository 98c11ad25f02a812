#pragma once

#include "platform/ui/TableCellDelegate.h"

// A registration record, painted in its content box: registration type and
// doctor, visit time, department, hospital, the sequence number when shown,
// the status stamp, and under them the evaluate area with its button when
// the visit may be evaluated. The row carries a RegistrationRecordRow.
class MyRegistrationTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { RecordRowRole = Qt::UserRole + 1 };

    explicit MyRegistrationTableViewCell(QObject *parent = nullptr);

    // The row's content box and its evaluate button, inside the row's rectangle.
    static QRect viewContain(const QRect &row);
    static QRect evaluateBtnRect(const QRect &row);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
