#pragma once

#include "platform/ui/TableCellDelegate.h"

// Paints the visit detail's table: section heads as a grey bar with the
// title and an open/close arrow below a 10-point gap, and 44-point rows.
class TreatmentDetailTableDelegate : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { OpenRole = Qt::UserRole + 1 };   // headers: whether the section shows all its rows
    static constexpr int kHeaderHeight = 37;

    explicit TreatmentDetailTableDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
