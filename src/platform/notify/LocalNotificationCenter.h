#pragma once

#include "platform/notify/LocalNotification.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

// The app's scheduled one-shot notifications. Kept in a JSON file (replaced
// atomically on every change) so pending ones survive a restart; one that
// came due while the app was not running is delivered right after start.
// Delivery happens on the main thread's event loop at the fire date, read
// from Clock: the notification leaves the pending list, is shown on the
// desktop and is announced through localNotificationReceived.
class LocalNotificationCenter : public QObject
{
    Q_OBJECT
public:
    using Presenter = std::function<void(const LocalNotification &)>;

    explicit LocalNotificationCenter(const QString &filePath, QObject *parent = nullptr);

    // The app's centre, kept under the current Library folder; it follows a
    // change of the data root (tests switch roots). Main thread only.
    static LocalNotificationCenter &shared();
    static QString defaultFilePath();
    QString filePath() const { return m_path; }

    // Gives the notification an identifier unless it has one (the same
    // identifier replaces the pending one). No fire date means now.
    LocalNotification scheduleLocalNotification(const LocalNotification &notification);
    // Pending notifications, earliest first.
    QList<LocalNotification> scheduledLocalNotifications() const { return m_pending; }
    void cancelLocalNotification(const QString &identifier);
    void cancelAllLocalNotifications();

    // Changes made while a batch is open reach the file in one write when the
    // outermost batch ends (hundreds of reminders at once).
    class Batch
    {
    public:
        explicit Batch(LocalNotificationCenter &center);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        LocalNotificationCenter &m_center;
    };

    // Delivers every pending notification whose fire date has come.
    void deliverDueNotifications();

    // Replaces the desktop display (tests record instead).
    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

signals:
    void localNotificationReceived(const LocalNotification &notification);

private:
    void load();
    void save() const;
    void arm();
    // Saves and re-arms now, or when the open batch ends.
    void changed();

    QString m_path;
    QList<LocalNotification> m_pending;
    QTimer m_timer;
    Presenter m_presenter;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
};
