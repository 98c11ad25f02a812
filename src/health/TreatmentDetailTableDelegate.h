#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <functional>

// Paints the visit detail's table: section heads as a grey bar with the
// title and an open/close arrow below a 10-point gap, and 44-point rows.
class TreatmentDetailTableDelegate : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 37;

    explicit TreatmentDetailTableDelegate(QObject *parent = nullptr);

    // Whether a section shows all its rows (its arrow points up).
    void setSectionOpen(std::function<bool(int section)> isOpen) { m_isOpen = std::move(isOpen); }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    std::function<bool(int)> m_isOpen;
};
