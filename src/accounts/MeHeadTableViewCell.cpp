#include "accounts/MeHeadTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

MeHeadTableViewCell::MeHeadTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setObjectName(reuseIdentifier());
    setRowHeight(kRowHeight);
}

QVariant MeHeadTableViewCell::data(const QString &title, const QPixmap &picture, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case HeadImgRole:
        return picture;
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    case Qt::FontRole:
        return Theme::systemFont(15);
    default:
        return QVariant();
    }
}

void MeHeadTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Title and disclosure mark as a plain row; the picture beside the title.
    TableCellDelegate::paintRow(painter, rect, index);
    const QPixmap picture = index.data(HeadImgRole).value<QPixmap>();
    if (picture.isNull())
        return;
    const QRect frame(rect.left() + 110, rect.top() + (rect.height() - kPictureSize) / 2, kPictureSize, kPictureSize);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(frame);
    painter->setClipPath(clip);
    const QPixmap scaled = picture.scaled(frame.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter->drawPixmap(frame.left() + (frame.width() - scaled.width()) / 2,
                        frame.top() + (frame.height() - scaled.height()) / 2, scaled);
    painter->restore();
}
