/*
 * Gives the app its notion of now: the system time unless a test has fixed it, placed in the
 * service's zone for calendar use. Setting, advancing or releasing the fixed time notifies
 * registered listeners synchronously.
 */
#include "platform/foundation/Clock.h"

#include <QTimeZone>
#include <map>
#include <vector>
#include <optional>

namespace {
std::optional<qint64> &fixed()
{
    static std::optional<qint64> value;
    return value;
}

std::map<int, std::function<void()>> &listeners()
{
    static std::map<int, std::function<void()>> value;
    return value;
}

void notifyListeners()
{
    // A listener may add or remove listeners while it runs.
    std::vector<int> ids;
    for (const auto &entry : listeners())
        ids.push_back(entry.first);
    // Ids are taken first and each is looked up again, so one removed by an earlier listener is
    // skipped; the copy keeps a listener alive even if it removes itself.
    for (int id : ids) {
        const auto it = listeners().find(id);
        if (it != listeners().end()) {
            const auto listener = it->second;
            listener();
        }
    }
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
    // Falls back to a fixed UTC+8 offset when the zone database lacks the name.
    return zone.isValid() ? zone : QTimeZone(8 * 3600);
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMSecs(), serviceTimeZone());
}

void Clock::setFixedMSecs(qint64 msecs)
{
    fixed() = msecs;
    notifyListeners();
}

void Clock::advanceMSecs(qint64 msecs)
{
    // On the system clock this fixes time at the current moment plus msecs.
    fixed() = nowMSecs() + msecs;
    notifyListeners();
}

void Clock::useSystem()
{
    fixed().reset();
    notifyListeners();
}

int Clock::addChangeListener(std::function<void()> listener)
{
    static int next = 0;
    // Ids start at 1, so 0 never names a listener.
    listeners().emplace(++next, std::move(listener));
    return next;
}

void Clock::removeChangeListener(int id)
{
    listeners().erase(id);
}
