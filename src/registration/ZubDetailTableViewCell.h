#pragma once

#include "platform/ui/TableCellDelegate.h"

// A hospital of the hospital panel, painted: the name, the level on a small
// rounded badge (none when the level is empty) and the distance text as the
// service sent it, on the right. 58 points.
class ZubDetailTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { DistanceRole = Qt::UserRole + 1, LevelRole };

    explicit ZubDetailTableViewCell(QObject *parent = nullptr);

    // Where the level badge of a row is drawn; empty when the level is.
    static QRect levelBadgeRect(const QRect &row, const QString &level);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
