#include "messages/stores/LocalNotificationHandler.h"

#include "platform/notify/LocalNotificationCenter.h"

namespace {
std::optional<QHash<QString, LocalNotification>> &map()
{
    static std::optional<QHash<QString, LocalNotification>> value;
    return value;
}
}

void LocalNotificationHandler::initLocalNotificationHandlerMap()
{
    if (map())
        return;
    map().emplace();
    for (const LocalNotification &notification : LocalNotificationCenter::shared().scheduledLocalNotifications()) {
        const QJsonObject info = notification.userInfo();
        if (info.contains(QStringLiteral("date")) && info.contains(QStringLiteral("time")))
            map()->insert(info.value(QStringLiteral("date")).toString() + info.value(QStringLiteral("time")).toString(),
                          notification);
    }
}

void LocalNotificationHandler::cancelAllLocalNotifications()
{
    LocalNotificationCenter::shared().cancelAllLocalNotifications();
    map().reset();
}

std::optional<QHash<QString, LocalNotification>> LocalNotificationHandler::notificationMap()
{
    return map();
}
