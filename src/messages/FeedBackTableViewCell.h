#pragma once

#include "platform/ui/TableCellDelegate.h"

// A feedback reply: its date and the reply in a framed box; 186 points
// high whatever the text, which is cut to the box.
class FeedBackTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 186;

    explicit FeedBackTableViewCell(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
