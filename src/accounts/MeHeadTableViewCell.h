#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QPixmap>
#include <QString>

// The head row of the account screen: its title and the head picture.
class MeHeadTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;
    static constexpr int kPictureSize = 64;
    static QString reuseIdentifier() { return QStringLiteral("cellFace"); }

    enum Role { HeadImgRole = Qt::UserRole + 1 };   // QPixmap

    explicit MeHeadTableViewCell(QObject *parent = nullptr);

    static QVariant data(const QString &title, const QPixmap &picture, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
