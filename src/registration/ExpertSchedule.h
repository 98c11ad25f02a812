#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QString>

// Rules of the experts' week (100723) without widgets: the days and their
// department groups, the labels of a day and a half-day, and the tiles of a
// row, four to a line of 80 by 123 points.
class ExpertSchedule
{
public:
    static constexpr int kTileWidth = 80;
    static constexpr int kTileHeight = 123;
    static constexpr int kTilesPerLine = 4;

    static QList<QJsonObject> days(const QJsonObject &answer);
    // The groups of a day; none when its list is empty or begins with an empty record.
    static QList<QJsonObject> groups(const QJsonObject &day);
    static QList<QJsonObject> entries(const QJsonObject &group);

    // "周一" to "周日" for 1 to 7, else empty.
    static QString weekday(const QJsonValue &weekNum);
    // "上午", "下午", "白天", "晚上", "昼夜" for 1 to 5, else empty.
    static QString halfDay(const QJsonValue &ampm);

    // Height of a row of n tiles: whole lines of 123 points, none without tiles.
    static int rowHeight(int tiles);
    // Where tile i lies inside its row.
    static QRect tileFrame(int index);
    // The tile under a point of the row, or -1.
    static int tileAt(const QPoint &point, int tiles);
};
