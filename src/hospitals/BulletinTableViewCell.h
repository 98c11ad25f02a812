#pragma once

#include "platform/ui/TableCellDelegate.h"

class Bulletin;

// A bulletin row of the news list: picture, title, short summary and day.
class BulletinTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 70;
    enum Role { SummaryRole = Qt::UserRole + 40, DayRole, PictureRole };

    explicit BulletinTableViewCell(QObject *parent = nullptr);

    static QVariant data(const Bulletin &bulletin, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
