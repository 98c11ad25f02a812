#pragma once

#include "common/HeadPictureTableViewCell.h"

// The head row of the account screen: its title and the head picture.
class MeHeadTableViewCell : public HeadPictureTableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("cellFace"); }

    enum Role { HeadImgRole = PictureRole }; // QPixmap

    explicit MeHeadTableViewCell(QObject *parent = nullptr);

    static QVariant data(const QString &title, const QPixmap &picture, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
