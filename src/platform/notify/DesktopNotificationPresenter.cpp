#include "platform/notify/DesktopNotificationPresenter.h"

#include "platform/foundation/BundleInfo.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

DesktopNotificationPresenter::DesktopNotificationPresenter(const QDBusConnection &connection) : m_connection(connection)
{ }

bool DesktopNotificationPresenter::show(const LocalNotification &notification) const
{
    // A notification without text raises no alert, as on the phone.
    if (notification.alertBody().isEmpty() || !m_connection.isConnected())
        return false;
    QVariantMap hints;
    if (notification.soundName() == LocalNotification::defaultSoundName())
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else if (!notification.soundName().isEmpty())
        hints.insert(QStringLiteral("sound-name"), notification.soundName());
    const QString appName = BundleInfo::displayName();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The default action is what a click on the alert does; its label is the alert action.
    QStringList actions;
    if (!notification.alertAction().isEmpty())
        actions << QStringLiteral("default") << notification.alertAction();
    call << appName << uint(0) << QString() << appName << notification.alertBody() << actions << hints << int(-1);
    // The reply (or the error of a missing service) is of no interest.
    m_connection.asyncCall(call);
    return true;
}
