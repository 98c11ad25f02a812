#include "hospitals/PersonTableViewCell.h"

PersonTableViewCell::PersonTableViewCell(QObject *parent) : HeadPictureTableViewCell(parent)
{
    setObjectName(QStringLiteral("PersonTableViewCell"));
}

QVariant PersonTableViewCell::data(const QString &userName, const QPixmap &headImage, int role)
{
    return rowData(userName, headImage, TextStyle::Prominent, role);
}

void PersonTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // The picture fills its circle; what spills over is cut off.
    const QRect frame = pictureFrame(rect, 15);
    paintPicture(painter, frame, index, Qt::KeepAspectRatioByExpanding);
    // The name and disclosure mark as a plain row, right of the picture.
    TableCellDelegate::paintRow(painter, rect.adjusted(frame.width() + 12, 0, 0, 0), index);
}
