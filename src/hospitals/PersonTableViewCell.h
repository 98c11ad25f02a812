#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QPixmap>
#include <QString>

// The person row of the me tab: the round head picture and the name
// ("您还未登录" while nobody is signed in).
class PersonTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;
    static constexpr int kPictureSize = 64;

    enum Role { HeadImageRole = Qt::UserRole + 1 };   // QPixmap

    explicit PersonTableViewCell(QObject *parent = nullptr);

    static QVariant data(const QString &userName, const QPixmap &headImage, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
