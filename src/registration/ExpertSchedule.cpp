#include "registration/ExpertSchedule.h"

#include "platform/json/IntegerValue.h"
#include "registration/models/HalfDay.h"

#include <QRect>

namespace {

QList<QJsonObject> scheduleObjects(const QJsonValue &value)
{
    QList<QJsonObject> out;
    for (const QJsonValue &entry : value.toArray())
        out.append(entry.toObject());
    return out;
}

} // namespace

QList<QJsonObject> ExpertSchedule::days(const QJsonObject &answer)
{
    return scheduleObjects(answer.value(QStringLiteral("list")));
}

QList<QJsonObject> ExpertSchedule::groups(const QJsonObject &day)
{
    const QList<QJsonObject> out = scheduleObjects(day.value(QStringLiteral("list")));
    if (out.isEmpty() || out.first().isEmpty())
        return {};
    return out;
}

QList<QJsonObject> ExpertSchedule::entries(const QJsonObject &group)
{
    return scheduleObjects(group.value(QStringLiteral("list")));
}

QString ExpertSchedule::weekday(const QJsonValue &weekNum)
{
    static const char *const names[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    const int value = IntegerValue::of(weekNum);
    return value >= 1 && value <= 7 ? QString::fromUtf8(names[value - 1]) : QString();
}

QString ExpertSchedule::halfDay(const QJsonValue &ampm)
{
    return HalfDay::name(IntegerValue::of(ampm));
}

int ExpertSchedule::rowHeight(int tiles)
{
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
