#pragma once

#include "platform/notify/LocalNotification.h"

#include <QDBusConnection>

// Shows a delivered notification on the desktop through the freedesktop
// notification service. Without a bus, or without the service, nothing shows.
class DesktopNotificationPresenter
{
public:
    explicit DesktopNotificationPresenter(const QDBusConnection &connection = QDBusConnection::sessionBus());

    // False when nothing was sent: no bus, or a notification without text.
    // The service's answer is not awaited.
    bool show(const LocalNotification &notification) const;

private:
    QDBusConnection m_connection;
};
