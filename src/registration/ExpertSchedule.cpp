/*
 * Turns week-day and half-day codes into labels, and lays out a row's tiles on a fixed grid of
 * kTilesPerLine columns. For points inside the grid, tileAt undoes tileFrame.
 */
#include "registration/ExpertSchedule.h"

#include "platform/json/IntegerValue.h"
#include "registration/models/HalfDay.h"

#include <QRect>

QString ExpertSchedule::weekday(const QString &weekNum)
{
    static const char *const names[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    const int value = IntegerValue::of(weekNum);
    // "3" gives names[2]. Any value outside 1 to 7 gives a null string.
    return value >= 1 && value <= 7 ? QString::fromUtf8(names[value - 1]) : QString();
}

QString ExpertSchedule::halfDay(const QString &ampm)
{
    return HalfDay::name(IntegerValue::of(ampm));
}

int ExpertSchedule::rowHeight(int tiles)
{
    // Rounds up to whole lines: 4 tiles give 123, 5 tiles give 246.
    return tiles <= 0 ? 0 : kTileHeight * ((tiles - 1) / kTilesPerLine + 1);
}

QRect ExpertSchedule::tileFrame(int index)
{
    return QRect(kTileWidth * (index % kTilesPerLine), kTileHeight * (index / kTilesPerLine), kTileWidth, kTileHeight);
}

int ExpertSchedule::tileAt(const QPoint &point, int tiles)
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= kTileWidth * kTilesPerLine)
        return -1;
    const int index = (point.y() / kTileHeight) * kTilesPerLine + point.x() / kTileWidth;
    return index < tiles ? index : -1;
}
