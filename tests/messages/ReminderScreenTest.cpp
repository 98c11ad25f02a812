/*
 * Fixture helpers for the reminder screen tests. The constructor clears every scheduled
 * notification, saves a person and a chosen hospital in user defaults, and fixes the app clock at
 * 2026/03/10 12:00 in Shanghai before it stores the token; the destructor closes alerts and clears
 * notifications again. setNow, today and pendingReminders all read dates in one fixed zone, so
 * results do not depend on the device's zone. entry builds a service answer entry and reminder
 * builds a model; store and stored go through the local reminder store, and failStoreChanges turns
 * on a database trigger that makes its updates fail.
 */
#include "ReminderScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/foundation/Clock.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QTimeZone>

namespace {
// The one zone shared by setNow, today and pendingReminders, so the texts they write and read
// agree with each other under any device zone.
const QTimeZone kReminderTestZone(QByteArrayLiteral("Asia/Shanghai"));
}

ReminderScreenTest::ReminderScreenTest()
{
    LocalNotificationHandler::cancelAllLocalNotifications(); // the map lives for the process
    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    UserDefaultsUtils::saveValue(QStringLiteral("H1"), QStringLiteral("selectHosId"));
    UserDefaultsUtils::saveValue(QStringLiteral("沙盒医院"), QStringLiteral("selectHosName"));
    setNow(QStringLiteral("2026/03/10 12:00"));
    TestEnvironment::storeValidToken(); // valid at the moved clock
}

ReminderScreenTest::~ReminderScreenTest()
{
    // Alerts are closed first, then the notifications scheduled during the test are cleared, so
    // the next fixture starts with none.
    closeAlerts();
    LocalNotificationHandler::cancelAllLocalNotifications();
}

void ReminderScreenTest::setNow(const QString &text)
{
    // The first ten characters are the date and the text from index 11 on is the time: "2026/03/10
    // 12:00" gives 2026/03/10 and 12:00, read as Shanghai time.
    const QDateTime moment(QDate::fromString(text.left(10), QStringLiteral("yyyy/MM/dd")),
                           QTime::fromString(text.mid(11), QStringLiteral("HH:mm")), kReminderTestZone);
    Clock::setFixedMSecs(moment.toMSecsSinceEpoch());
}

QString ReminderScreenTest::today(int offsetDays)
{
    // Reads the fixed clock, not the device clock: with the clock set to 2026/03/10 12:00,
    // today(1) gives "2026/03/11".
    return QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs())
        .toTimeZone(kReminderTestZone)
        .date()
        .addDays(offsetDays)
        .toString(QStringLiteral("yyyy/MM/dd"));
}

QJsonObject ReminderScreenTest::entry(const QString &id, const QString &name, const QString &frequency,
                                      const QString &start, const QString &end, const QStringList &times,
                                      const QString &memo)
{
    QJsonArray timeList;
    // Each time is wrapped as {"drugTime": time}, the shape the 102301 reader takes its times
    // from.
    for (const QString &time : times)
        timeList.append(QJsonObject{{QStringLiteral("drugTime"), time}});
    // Department, usage and dosage are always the same, so a case only varies what it passes in.
    return QJsonObject{{QStringLiteral("drugReminderId"), id},
                       {QStringLiteral("drugName"), name},
                       {QStringLiteral("deptName"), QStringLiteral("内科")},
                       {QStringLiteral("usage"), QStringLiteral("口服")},
                       {QStringLiteral("dosage"), QStringLiteral("1片")},
                       {QStringLiteral("frequency"), frequency},
                       {QStringLiteral("startDate"), start},
                       {QStringLiteral("endDate"), end},
                       {QStringLiteral("memo"), memo},
                       {QStringLiteral("drugTimeList"), timeList}};
}

MedicationReminderModel ReminderScreenTest::reminder(const QString &id, double frequency, const QString &start,
                                                     int duration, const QStringList &times, const QString &remark)
{
    MedicationReminderModel model;
    model.setMedicationId(id);
    // The name comes from the id, so id "A" is named "药A".
    model.setMedicationName(QStringLiteral("药") + id);
    model.setMedicationHospitalName(QStringLiteral("沙盒医院"));
    model.setMedicationOfficeName(QStringLiteral("内科"));
    model.setMedicationStyleUsed(QStringLiteral("口服"));
    model.setMedicationAmountUsed(QStringLiteral("1片"));
    model.setMedicationUsageFrequency(frequency);
    model.setMedicationUseStartDate(start);
    model.setMedicationUseDuration(duration);
    model.setMedicationRemark(remark);
    // QStringList::value gives an empty string past the end, so with fewer than three times the
    // later slots stay empty.
    model.setReminderTimeFirst(times.value(0));
    model.setReminderTimeSecond(times.value(1));
    model.setReminderTimeThird(times.value(2));
    // Always switched on here; store() then sets the switch to the value it is given.
    model.setIsOpenReminder(true);
    return model;
}

void ReminderScreenTest::store(const MedicationReminderModel &model, bool on)
{
    // The insert comes first and then the switch is updated. A failing ASSERT_TRUE in a void
    // helper returns only from this helper, not from the calling test.
    ASSERT_TRUE(MedicineLocalDBManager::shareManager().insertMedicationReminderInfo({model}));
    ASSERT_TRUE(MedicineLocalDBManager::shareManager().updateMedicationIsOpenReminder(on, model.medicationId()));
}

MedicationReminderModel ReminderScreenTest::stored(const QString &id)
{
    // An id that is not in the store gives a default model rather than failing.
    return MedicineLocalDBManager::shareManager().queryMedicationReminderInfo(id).value_or(MedicationReminderModel());
}

void ReminderScreenTest::failStoreChanges()
{
    // Opens the store's own database file by its path, next to the manager's connection.
    SqliteDatabase db(MedicineLocalDBManager::shareManager().databasePath());
    ASSERT_TRUE(db.open());
    // The BEFORE UPDATE trigger aborts every UPDATE of tbMedicationReminder with 'refused'. Reads
    // still work, and this trigger does not cover inserts or deletes.
    ASSERT_TRUE(
        db.executeUpdate(QStringLiteral("CREATE TRIGGER refuseReminderChanges BEFORE UPDATE ON tbMedicationReminder "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                         {}));
}

QStringList ReminderScreenTest::pendingReminders()
{
    QStringList rows;
    for (const LocalNotification &n : LocalNotificationCenter::shared().scheduledLocalNotifications()) {
        const QJsonArray ids = n.userInfo().value(QStringLiteral("ids")).toArray();
        // Only notifications with a non-empty "ids" array count as reminders; any other scheduled
        // notification is skipped.
        if (ids.isEmpty())
            continue;
        QStringList texts;
        for (const QJsonValue &id : ids)
            texts.append(id.toString());
        // One row per notification, as fire time plus ids joined by commas, for example
        // "2026/03/10 18:00 A,B".
        rows.append(n.fireDate().toTimeZone(kReminderTestZone).toString(QStringLiteral("yyyy/MM/dd HH:mm "))
                    + texts.join(u','));
    }
    // Sorting makes the result independent of the scheduler's order; because each row starts with
    // its date and time, the rows come out in time order.
    rows.sort();
    return rows;
}

NavigationController *ReminderScreenTest::openStack()
{
    auto *home = new ViewController;
    // Named so that tests can find the bottom screen under the screens pushed over it.
    home->setObjectName(QStringLiteral("home"));
    return showInStack(home);
}
