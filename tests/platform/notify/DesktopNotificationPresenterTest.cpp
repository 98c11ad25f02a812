/*
 * Tests the desktop notification presenter against a fake notification service on a private
 * session bus, so no test reaches the real desktop. PrivateBus starts a dbus-daemon and reads its
 * address, and connections are opened and closed through it by name. The fake service records each
 * Notify call and signals it; the first test waits on that signal before checking text, sound hint
 * and actions. The second test checks that show still succeeds when nobody offers the service, and
 * fails when no bus can be reached.
 */
#include "platform/notify/DesktopNotificationPresenter.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's notification service and records each call.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call
    {
        QString appName, summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;

public slots:
    // The unnamed arguments are accepted and ignored. The returned id is the number of calls so
    // far, so the first notification gets 1.
    uint Notify(const QString &appName, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        calls.append({appName, summary, body, actions, hints});
        emit notified();
        return uint(calls.size());
    }

signals:
    void notified();
};

// A private session bus for one test, so nothing reaches the real desktop.
class PrivateBus
{
public:
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // Without a daemon the address stays empty, isUp() is false and the tests skip their bus
        // parts.
        if (daemon.isEmpty())
            return;
        m_process.start(daemon,
                        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // --print-address=1 writes the bus address as a line on standard output; up to 5 s is
        // allowed for it to appear.
        if (!m_process.waitForReadyRead(5000))
            return;
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Connections are registered by name, so both names are released before the daemon is
        // killed, and the next test's bus gets fresh connections under the same names.
        QDBusConnection::disconnectFromBus(QStringLiteral("presenter"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool isUp() const { return !m_address.isEmpty(); }
    // An empty address from a failed start gives a connection that is not connected.
    QDBusConnection connect(const QString &name) const { return QDBusConnection::connectToBus(m_address, name); }

private:
    QProcess m_process;
    QString m_address;
};

LocalNotification withBody(const QString &body, const QString &sound)
{
    LocalNotification notification;
    notification.setAlertBody(body);
    notification.setSoundName(sound);
    return notification;
}

TEST(DesktopNotificationPresenterTest, ShowsTheAlertThroughTheNotificationService)
{
    TestEnvironment env;
    PrivateBus bus;
    if (!bus.isUp())
        GTEST_SKIP() << "no dbus-daemon on this machine";
    QDBusConnection serviceConnection = bus.connect(QStringLiteral("service"));
    FakeNotificationService service;
    // ExportAllSlots makes the Notify slot callable over the bus under the interface named in
    // Q_CLASSINFO.
    ASSERT_TRUE(serviceConnection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                                 QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceConnection.registerService(QStringLiteral("org.freedesktop.Notifications")));

    DesktopNotificationPresenter presenter(bus.connect(QStringLiteral("presenter")));
    QSignalSpy notified(&service, &FakeNotificationService::notified);
    // A notification without body text is refused, and show returns false.
    EXPECT_FALSE(presenter.show(withBody(QString(), LocalNotification::defaultSoundName())));
    LocalNotification reminder = withBody(QStringLiteral("按时服药"), LocalNotification::defaultSoundName());
    reminder.setAlertAction(QStringLiteral("打开"));
    ASSERT_TRUE(presenter.show(reminder));
    ASSERT_TRUE(presenter.show(withBody(QStringLiteral("silent"), QString())));
    // The calls arrive asynchronously. The loop ends once two are recorded, or when 5 s pass
    // without a new signal.
    while (service.calls.size() < 2 && notified.wait(5000)) { }
    ASSERT_EQ(service.calls.size(), 2); // the one without text never went out
    EXPECT_EQ(service.calls[0].appName, QStringLiteral("掌上医院"));
    EXPECT_EQ(service.calls[0].summary, QStringLiteral("掌上医院"));
    EXPECT_EQ(service.calls[0].body, QStringLiteral("按时服药"));
    // The default sound name is sent as the sound-name hint with this value.
    EXPECT_EQ(service.calls[0].hints.value(QStringLiteral("sound-name")), QStringLiteral("message-new-instant"));
    // An alert action becomes the pair "default" plus its title.
    EXPECT_EQ(service.calls[0].actions, (QStringList{QStringLiteral("default"), QStringLiteral("打开")}));
    // An empty sound name sends no sound hint, and a notification without an alert action sends no
    // actions.
    EXPECT_FALSE(service.calls[1].hints.contains(QStringLiteral("sound-name")));
    EXPECT_TRUE(service.calls[1].actions.isEmpty());
}

TEST(DesktopNotificationPresenterTest, IsSilentWithoutTheServiceOrWithoutABus)
{
    PrivateBus bus;
    if (bus.isUp()) {
        // A bus on which nobody offers notifications: the call goes out, the error is dropped.
        DesktopNotificationPresenter presenter(bus.connect(QStringLiteral("presenter")));
        EXPECT_TRUE(presenter.show(withBody(QStringLiteral("x"), QString())));
        // The event loop runs 100 ms so the bus's error reply can come back and be dropped while
        // the presenter still exists.
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
    DesktopNotificationPresenter noBus(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nobus")));
    // A connection to a bus path that does not exist is not connected, so show reports failure.
    EXPECT_FALSE(noBus.show(withBody(QStringLiteral("x"), QString())));
    QDBusConnection::disconnectFromBus(QStringLiteral("nobus"));
}

} // namespace

#include "DesktopNotificationPresenterTest.moc"
