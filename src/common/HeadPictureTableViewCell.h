#pragma once

#include "platform/ui/TableCellDelegate.h"
#include "platform/ui/Theme.h"

#include <QPixmap>
#include <QString>

// A row with a title, a disclosure mark and a round head picture; the
// person row of the me tab and the head row of the account screen.
class HeadPictureTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;
    static constexpr int kPictureSize = 64;

    enum Role { PictureRole = Qt::UserRole + 1 }; // QPixmap

    explicit HeadPictureTableViewCell(QObject *parent = nullptr);

    // The row's data for role; the title in the given text style.
    static QVariant rowData(const QString &title, const QPixmap &picture, TextStyle style, int role);

protected:
    // The picture's square, kPictureSize wide, left inset from the row and centred in its height.
    static QRect pictureFrame(const QRect &row, int left);
    // Draws the row's picture scaled by mode, centred on frame and clipped to
    // the circle inscribed in it; a row without a picture draws nothing.
    static void paintPicture(QPainter *painter, const QRect &frame, const QModelIndex &index, Qt::AspectRatioMode mode);
};
