/*
 * Supplies the row height and the data for each role of rows that show a title, a disclosure mark
 * and a round picture, along with helpers that subclasses use to paint. rowData answers the roles
 * the list model asks for, pictureFrame places the picture's square, and paintPicture draws the
 * PictureRole pixmap into that square, clipped to a circle.
 */
#include "common/HeadPictureTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

HeadPictureTableViewCell::HeadPictureTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setRowHeight(kRowHeight);
}

QVariant HeadPictureTableViewCell::rowData(const QString &title, const QPixmap &picture, TextStyle style, int role)
{
    // Any role other than these four gives an empty QVariant, meaning no data for that role.
    switch (role) {
    case Qt::DisplayRole:
        return title;
    case PictureRole:
        return picture;
    case SectionedListModel::AccessoryRole:
        return int(SectionedListModel::Accessory::Disclosure);
    case Qt::FontRole:
        return Theme::font(style);
    default:
        return QVariant();
    }
}

QRect HeadPictureTableViewCell::pictureFrame(const QRect &row, int left)
{
    // Example: a 90-high row with top 0 and left 16 gives (16, 13, 64, 64), since (90 - 64) / 2 =
    // 13.
    return QRect(row.left() + left, row.top() + (row.height() - kPictureSize) / 2, kPictureSize, kPictureSize);
}

void HeadPictureTableViewCell::paintPicture(QPainter *painter, const QRect &frame, const QModelIndex &index,
                                            Qt::AspectRatioMode mode)
{
    const QPixmap picture = index.data(PictureRole).value<QPixmap>();
    if (picture.isNull())
        return;
    // Saving and restoring keeps the clip and render hints from leaking into later painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(frame);
    painter->setClipPath(clip);
    // With KeepAspectRatioByExpanding the scaled picture overflows one side and the circle crops
    // it; for example, 128x64 into 64x64 stays 128x64 and is drawn at x offset (64 - 128) / 2 =
    // -32.
    const QPixmap scaled = picture.scaled(frame.size(), mode, Qt::SmoothTransformation);
    painter->drawPixmap(frame.left() + (frame.width() - scaled.width()) / 2,
                        frame.top() + (frame.height() - scaled.height()) / 2, scaled);
    painter->restore();
}
