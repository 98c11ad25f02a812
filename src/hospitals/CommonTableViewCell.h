#pragma once

#include "platform/ui/TableCellDelegate.h"

// The plain rows of the me tab (picture and title with a disclosure mark)
// and its section gaps: 15 points above the first section, 10 above the
// others, 1 below each.
class CommonTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kFirstHeaderHeight = 15;
    static constexpr int kHeaderHeight = 10;
    static constexpr int kFooterHeight = 1;

    explicit CommonTableViewCell(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
