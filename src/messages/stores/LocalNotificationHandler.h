#pragma once

#include "platform/notify/LocalNotification.h"

#include <QHash>
#include <QString>
#include <optional>

// The medication reminder notifications the app has handed to the platform,
// remembered per notification key (day text "yyyy/MM/dd" followed by "HH:mm").
// Main thread only.
class LocalNotificationHandler
{
public:
    // Creates the map from the pending notifications that carry "date" and
    // "time" in their user info; does nothing when the map exists.
    static void initLocalNotificationHandlerMap();
    // Cancels every local notification of the app and drops the map.
    static void cancelAllLocalNotifications();

    // Nothing until the map is created, and again after cancelAllLocalNotifications.
    static std::optional<QHash<QString, LocalNotification>> notificationMap();
};
