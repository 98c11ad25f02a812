#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Rules of the experts' week (100723) without widgets: the labels of a day
// and a half-day, and the tiles of a row, four to a line of 80 by 123 points.
class ExpertSchedule
{
public:
    static constexpr int kTileWidth = 80;
    static constexpr int kTileHeight = 123;
    static constexpr int kTilesPerLine = 4;

    // "周一" to "周日" for 1 to 7, else empty.
    static QString weekday(const QString &weekNum);
    // "上午", "下午", "白天", "晚上", "昼夜" for 1 to 5, else empty.
    static QString halfDay(const QString &ampm);

    // Height of a row of n tiles: whole lines of 123 points, none without tiles.
    static int rowHeight(int tiles);
    // Where tile i lies inside its row.
    static QRect tileFrame(int index);
    // The tile under a point of the row, or -1.
    static int tileAt(const QPoint &point, int tiles);
};
