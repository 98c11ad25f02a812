#include "accounts/MeHeadTableViewCell.h"

MeHeadTableViewCell::MeHeadTableViewCell(QObject *parent) : HeadPictureTableViewCell(parent)
{
    setObjectName(reuseIdentifier());
}

QVariant MeHeadTableViewCell::data(const QString &title, const QPixmap &picture, int role)
{
    return rowData(title, picture, TextStyle::Body, role);
}

void MeHeadTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Title and disclosure mark as a plain row; the picture beside the title, whole.
    TableCellDelegate::paintRow(painter, rect, index);
    paintPicture(painter, pictureFrame(rect, 110), index, Qt::KeepAspectRatio);
}
