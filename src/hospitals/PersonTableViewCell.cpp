#include "hospitals/PersonTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

PersonTableViewCell::PersonTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(QStringLiteral("PersonTableViewCell"));
    setRowHeight(kRowHeight);
}

QVariant PersonTableViewCell::data(const QString &userName, const QPixmap &headImage, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return userName;
    case HeadImageRole:
        return headImage;
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    case Qt::FontRole:
        return Theme::systemFont(17);
    default:
        return QVariant();
    }
}

void PersonTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const QRect frame(rect.left() + 15, rect.top() + (rect.height() - kPictureSize) / 2, kPictureSize, kPictureSize);
    const QPixmap picture = index.data(HeadImageRole).value<QPixmap>();
    if (!picture.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addEllipse(frame);
        painter->setClipPath(clip);
        const QPixmap scaled =
            picture.scaled(frame.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter->drawPixmap(frame.left() - (scaled.width() - frame.width()) / 2,
                            frame.top() - (scaled.height() - frame.height()) / 2, scaled);
        painter->restore();
    }
    // The name and disclosure mark as a plain row, right of the picture.
    TableCellDelegate::paintRow(painter, rect.adjusted(frame.width() + 12, 0, 0, 0), index);
}
