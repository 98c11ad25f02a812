#pragma once

#include "platform/ui/TableCellDelegate.h"

// A search term of a search history, painted as one line of text. 44 points.
class SearchDocTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    explicit SearchDocTableViewCell(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
