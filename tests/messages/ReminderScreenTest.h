#pragma once

#include "support/ScreenHarness.h"

#include "messages/models/MedicationReminderModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

class NavigationController;
class ViewController;

// Reminder screens through the screen-test harness: a signed-in person, the
// app clock fixed at a Shanghai moment, no notification left from before.
// One per test, or per case of a table.
class ReminderScreenTest : public ScreenHarness
{
public:
    ReminderScreenTest();
    ~ReminderScreenTest();

    // The clock at "yyyy/MM/dd HH:mm" in Shanghai.
    static void setNow(const QString &text);
    static QString today(int offsetDays = 0);

    // One entry of a 102301 answer.
    static QJsonObject entry(const QString &id, const QString &name, const QString &frequency, const QString &start,
                             const QString &end, const QStringList &times, const QString &memo = QString());
    static MedicationReminderModel reminder(const QString &id, double frequency, const QString &start, int duration,
                                            const QStringList &times, const QString &remark = QString());
    // Puts a reminder in the store with its switch as given.
    static void store(const MedicationReminderModel &model, bool on = true);
    static MedicationReminderModel stored(const QString &id);
    // Makes every later change of the stored reminders fail (reads still work).
    static void failStoreChanges();

    // "yyyy/MM/dd HH:mm ids" per pending reminder notification, in Shanghai.
    static QStringList pendingReminders();

    // A plain screen at the bottom of a stack, so screens are pushed over it.
    NavigationController *openStack();
};
