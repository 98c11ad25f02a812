#pragma once

#include "platform/ui/TableCellDelegate.h"

// A two-label row, painted: the row label on the left, its value after it,
// and a disclosure mark when the row opens something. No highlight on press.
class InfoTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit InfoTableViewCell(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
