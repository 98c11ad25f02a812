#pragma once

#include "messages/models/MedicationReminderModel.h"
#include "platform/notify/LocalNotification.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

// Turns the stored medication reminders into one-shot reminder notifications:
// one per course day and reminder time, shared by every medication due at the
// same minute of the same day. Remembers what it handed to the platform per
// notification key (day text "yyyy/MM/dd" followed by "HH:mm"). Days and times
// are calendar days and clock times in Asia/Shanghai, whatever the device's
// zone. Main thread only.
class LocalNotificationHandler
{
public:
    // Schedules the notifications of every stored reminder of the signed-in
    // person; switched-off reminders take their medication out of earlier ones.
    static void handleMedicationReminderNotification();
    static void scheduleNotification(bool isOpen, const QString &timeStr, const QString &startDate, int duration,
                                     const MedicationReminderModel &context, float frequency);

    // Creates the map from the pending notifications that carry "date" and
    // "time" in their user info; does nothing when the map exists.
    static void initLocalNotificationHandlerMap();
    // Cancels every local notification of the app and drops the map.
    static void cancelAllLocalNotifications();
    // Cancels the reminder notifications only (those with "ids") and drops the map.
    static void cancelReminderNotifications();

    // The calendar day of a "yyyy/MM/dd" text plus `next` days; invalid when unreadable.
    static QDate theDayFromDate(const QString &date, int next);
    // -1 when a is later than b, 0 when equal, 1 when earlier.
    static int compareDate(const QDateTime &a, const QDateTime &b);
    // "yyyy/MM/dd" plus "HH:mm" as a moment in Asia/Shanghai; invalid when either is unreadable.
    static QDateTime fireDate(const QDate &day, const QString &time);
    static QString dayText(const QDate &day);

    // The alert text naming one medication, and how further ones are added.
    static QString alertBody(const MedicationReminderModel &model);
    static QString mergedAlertBody(const QString &body, const MedicationReminderModel &model);

    // Nothing until the map is created, and again after a cancel.
    static std::optional<QHash<QString, LocalNotification>> notificationMap();
};
