#include "platform/foundation/Clock.h"

#include <QTimeZone>
#include <optional>

namespace {
std::optional<qint64> &fixed()
{
    static std::optional<qint64> value;
    return value;
}
}

qint64 Clock::nowMSecs()
{
    return fixed() ? *fixed() : QDateTime::currentMSecsSinceEpoch();
}

double Clock::nowSeconds()
{
    return double(nowMSecs()) / 1000.0;
}

QTimeZone Clock::serviceTimeZone()
{
    static const QTimeZone zone("Asia/Shanghai");
    return zone.isValid() ? zone : QTimeZone(8 * 3600);
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMSecs(), serviceTimeZone());
}

void Clock::setFixedMSecs(qint64 msecs)
{
    fixed() = msecs;
}

void Clock::advanceMSecs(qint64 msecs)
{
    fixed() = nowMSecs() + msecs;
}

void Clock::useSystem()
{
    fixed().reset();
}
