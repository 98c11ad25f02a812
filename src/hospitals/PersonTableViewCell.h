#pragma once

#include "common/HeadPictureTableViewCell.h"

// The person row of the me tab: the round head picture and the name
// ("您还未登录" while nobody is signed in).
class PersonTableViewCell : public HeadPictureTableViewCell
{
    Q_OBJECT
public:
    enum Role { HeadImageRole = PictureRole }; // QPixmap

    explicit PersonTableViewCell(QObject *parent = nullptr);

    static QVariant data(const QString &userName, const QPixmap &headImage, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
