/*
 * Tests the medication reminder scheduler: each case stores courses through the medicine store,
 * switches them on, runs the handler and compares the notifications left pending in the
 * notification center. The fixture pins the clock to a fixed Shanghai instant and saves a psnId.
 * It also cancels every notification before and after each test, because the handler's map
 * outlives a single test. pending() turns each pending notification into a plain "date time ids"
 * string, so expectations read as lists of text. The cases cover fire dates from frequency and
 * duration, courses merged at one time, notifications that have already fired, calendar-day
 * stepping across daylight-saving changes, and cancelling only reminder notifications.
 */
#include "core/UserDefaultsUtils.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/foundation/Clock.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>

// Runs under the device zones of several ctest entries (Asia/Tokyo,
// America/New_York): every expectation is in Asia/Shanghai.
namespace {

// Every fixed clock value and every expected row is read in this zone, so the results do not
// depend on the zone the test process runs in.
const QTimeZone kShanghai(QByteArrayLiteral("Asia/Shanghai"));

QDateTime shanghai(const QString &text)
{
    // The first ten characters are the date and the time starts at index 11, so "2026/03/10 10:00"
    // gives 10:00 on 10 March in Shanghai. Text in any other layout gives an invalid date or time.
    return QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy/MM/dd")),
                     QTime::fromString(text.mid(11), QStringLiteral("HH:mm")), kShanghai);
}

MedicationReminderModel course(const QString &id, double frequency, int duration, const QString &start,
                               const QStringList &times)
{
    // The name is a fixed prefix plus the id, with a fixed style and amount, so alert bodies are
    // predictable. times.value() yields an empty string for a missing slot, so a list with one
    // time leaves the second and third reminder times empty.
    MedicationReminderModel model;
    model.setMedicationId(id);
    model.setMedicationName(QStringLiteral("药") + id);
    model.setMedicationStyleUsed(QStringLiteral("口服"));
    model.setMedicationAmountUsed(QStringLiteral("1片"));
    model.setMedicationUsageFrequency(frequency);
    model.setMedicationUseDuration(duration);
    model.setMedicationUseStartDate(start);
    model.setReminderTimeFirst(times.value(0));
    model.setReminderTimeSecond(times.value(1));
    model.setReminderTimeThird(times.value(2));
    return model;
}

// "yyyy/MM/dd HH:mm ids" per pending reminder notification, earliest first.
QStringList pending()
{
    QStringList rows;
    for (const LocalNotification &n : LocalNotificationCenter::shared().scheduledLocalNotifications()) {
        QStringList ids;
        for (const QJsonValue &id : n.userInfo().value(QStringLiteral("ids")).toArray())
            ids.append(id.toString());
        // The fire date is converted to Shanghai before formatting so that rows compare equal
        // under any device zone. The ids come from the "ids" array in userInfo, joined with
        // commas.
        rows.append(n.fireDate().toTimeZone(kShanghai).toString(QStringLiteral("yyyy/MM/dd HH:mm ")) + ids.join(u','));
    }
    return rows;
}

class ReminderSchedulerTest : public ::testing::Test
{
protected:
    // m_env is constructed before this body runs and destroyed after the destructor body, so the
    // cancels, the saved value and the clock all act inside the test environment.
    ReminderSchedulerTest()
    {
        LocalNotificationHandler::cancelAllLocalNotifications(); // the map is process-wide
        UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
        // At 10:00 on the first course day, a reminder at 08:00 that day is already past, which is
        // why the first case below has no 08:00 row on 03/10.
        setNow(QStringLiteral("2026/03/10 10:00"));
    }
    ~ReminderSchedulerTest() override { LocalNotificationHandler::cancelAllLocalNotifications(); }

    static void setNow(const QString &text) { Clock::setFixedMSecs(shanghai(text).toMSecsSinceEpoch()); }
    static MedicineLocalDBManager &store() { return MedicineLocalDBManager::shareManager(); }
    static void run() { LocalNotificationHandler::handleMedicationReminderNotification(); }
    // A failed ASSERT here returns only from this helper; the calling test goes on and fails on
    // its later expectations.
    static void add(const MedicationReminderModel &model, bool on = true)
    {
        ASSERT_TRUE(store().insertMedicationReminderInfo({model}));
        ASSERT_TRUE(store().updateMedicationIsOpenReminder(on, model.medicationId()));
    }

    TestEnvironment m_env;
};

// One scheduling scenario: doses per day, course length in days, start date text, up to three
// reminder times, and the pending rows expected afterwards.
struct CourseCase
{
    const char *name;
    double frequency;
    int duration;
    const char *start;
    QStringList times;
    QStringList expected;
};

TEST_F(ReminderSchedulerTest, FireDatesFollowFrequencyAndDuration)
{
    // Worked numbers: three a day for 5 days gives 15 slots, minus the 08:00 already past, so 14
    // rows. A frequency of 0.5 over 7 days (10th to 16th) fires on the 10th, 12th, 14th and 16th.
    // A frequency of 1/3 fires on the 10th, 13th and 16th. A course started on the 8th for 3 days
    // covers the 8th to the 10th, so only 21:00 on the 10th is still ahead. A course of 2 days
    // from the 8th ended on the 9th.
    const QList<CourseCase> cases = {
        {"three a day, opened at ten",
         3.0,
         5,
         "2026/03/10",
         {"08:00", "12:00", "18:00"},
         {"2026/03/10 12:00 A", "2026/03/10 18:00 A", "2026/03/11 08:00 A", "2026/03/11 12:00 A", "2026/03/11 18:00 A",
          "2026/03/12 08:00 A", "2026/03/12 12:00 A", "2026/03/12 18:00 A", "2026/03/13 08:00 A", "2026/03/13 12:00 A",
          "2026/03/13 18:00 A", "2026/03/14 08:00 A", "2026/03/14 12:00 A", "2026/03/14 18:00 A"}},
        {"every second day",
         0.5,
         7,
         "2026/03/10",
         {"20:00"},
         {"2026/03/10 20:00 A", "2026/03/12 20:00 A", "2026/03/14 20:00 A", "2026/03/16 20:00 A"}},
        {"two in five days",
         0.4,
         6,
         "2026/03/10",
         {"20:00"},
         {"2026/03/10 20:00 A", "2026/03/12 20:00 A", "2026/03/14 20:00 A"}},
        {"every third day",
         1.0 / 3.0,
         7,
         "2026/03/10",
         {"20:00"},
         {"2026/03/10 20:00 A", "2026/03/13 20:00 A", "2026/03/16 20:00 A"}},
        {"over a month end",
         1.0,
         3,
         "2026/03/31",
         {"07:30"},
         {"2026/03/31 07:30 A", "2026/04/01 07:30 A", "2026/04/02 07:30 A"}},
        {"started before now", 1.0, 3, "2026/03/08", {"09:00", "21:00"}, {"2026/03/10 21:00 A"}},
        {"ended yesterday", 1.0, 2, "2026/03/08", {"21:00"}, {}},
        {"frequency zero: the first day only", 0.0, 5, "2026/03/11", {"08:00"}, {"2026/03/11 08:00 A"}},
        {"negative frequency: the first day only", -2.0, 5, "2026/03/11", {"08:00"}, {"2026/03/11 08:00 A"}},
        {"four a day: nothing", 4.0, 5, "2026/03/11", {"08:00"}, {}},
        {"three and a half a day: nothing", 3.5, 5, "2026/03/11", {"08:00"}, {}},
        {"no days", 1.0, 0, "2026/03/11", {"08:00"}, {}},
        {"unreadable start", 1.0, 3, "2026-03-11", {"08:00"}, {}},
        {"unreadable times", 1.0, 3, "2026/03/11", {"8点", "25:00"}, {}},
    };
    for (const CourseCase &c : cases) {
        // The case name labels any failure inside this iteration.
        SCOPED_TRACE(c.name);
        LocalNotificationHandler::cancelAllLocalNotifications();
        // The store and the pending list are emptied for every case, so rows from the previous
        // case cannot merge with this one.
        ASSERT_TRUE(store().deleteMedicationReminderInfo());
        add(course(QStringLiteral("A"), c.frequency, c.duration, QString::fromLatin1(c.start), c.times));
        run();
        EXPECT_EQ(pending(), c.expected);
    }
}

TEST_F(ReminderSchedulerTest, ANotificationCarriesItsFieldsAndRunningAgainAddsNothing)
{
    MedicationReminderModel a = course(QStringLiteral("12"), 1.0, 2, QStringLiteral("2026/03/10"), {"21:00"});
    a.setMedicationName(QStringLiteral("阿莫西林胶囊"));
    a.setMedicationAmountUsed(QStringLiteral("0.5g"));
    a.setMedicationStyleUsed(QStringLiteral("饭后口服"));
    add(a);
    run();
    const QList<LocalNotification> first = LocalNotificationCenter::shared().scheduledLocalNotifications();
    ASSERT_EQ(first.size(), 2);
    const LocalNotification &n = first.first();
    EXPECT_EQ(n.alertBody(),
              QStringLiteral("您的健康小助手提醒您按时服药,阿莫西林胶囊0.5g,饭后口服。健康助手祝您早日康复！"));
    EXPECT_EQ(n.applicationIconBadgeNumber(), 1);
    EXPECT_EQ(n.soundName(), LocalNotification::defaultSoundName());
    EXPECT_EQ(n.userInfo(), (QJsonObject{{QStringLiteral("ids"), QJsonArray{QStringLiteral("12")}},
                                         {QStringLiteral("time"), QStringLiteral("21:00")},
                                         {QStringLiteral("date"), QStringLiteral("2026/03/10")}}));
    // 21:00 in Shanghai (UTC+8) is 13:00 UTC on the same day.
    EXPECT_EQ(n.fireDate().toMSecsSinceEpoch(),
              QDateTime(QDate(2026, 3, 10), QTime(13, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_EQ(LocalNotificationHandler::notificationMap()->keys().size(), 2);
    // A map key is the date text directly followed by the time text, with no separator.
    EXPECT_TRUE(LocalNotificationHandler::notificationMap()->contains(QStringLiteral("2026/03/1121:00")));

    // A second run must leave the pending list exactly as it was: no duplicates and no
    // rescheduling.
    run();
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications(), first);

    // After a restart the map is rebuilt from the pending file: still nothing new.
    LocalNotificationCenter reloaded(LocalNotificationCenter::shared().filePath());
    // A center built from the same file path reads back the same pending notifications.
    EXPECT_EQ(reloaded.scheduledLocalNotifications(), first);
}

TEST_F(ReminderSchedulerTest, CoursesAtOneTimeShareANotificationUntilEachIsSwitchedOff)
{
    MedicationReminderModel a = course(QStringLiteral("A"), 1.0, 1, QStringLiteral("2026/03/11"), {"08:00"});
    MedicationReminderModel b = course(QStringLiteral("B"), 1.0, 1, QStringLiteral("2026/03/11"), {"12:00", "08:00"});
    MedicationReminderModel c = course(QStringLiteral("C"), 1.0, 1, QStringLiteral("2026/03/11"), {"08:00"});
    add(a);
    add(b);
    add(c);
    run();
    // B's 08:00 lines up with A and C, so one notification carries all three ids in stored row
    // order. B's 12:00 stays on its own.
    EXPECT_EQ(pending(), (QStringList{"2026/03/11 08:00 A,B,C", "2026/03/11 12:00 B"}));
    const QString both =
        QStringLiteral("您的健康小助手提醒您按时服药,药A1片,口服；药B1片,口服；药C1片,口服。健康助手祝您早日康复！");
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().first().alertBody(), both);

    // The body names only the medications that remain.
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("B")));
    run();
    // Switching B off removes its id and its part of the body. B's 12:00 notification disappears
    // entirely.
    EXPECT_EQ(pending(), (QStringList{"2026/03/11 08:00 A,C"}));
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().first().alertBody(),
              QStringLiteral("您的健康小助手提醒您按时服药,药A1片,口服；药C1片,口服。健康助手祝您早日康复！"));

    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("A")));
    run();
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().first().alertBody(),
              QStringLiteral("您的健康小助手提醒您按时服药,药C1片,口服。健康助手祝您早日康复！"));
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("C")));
    run();
    EXPECT_EQ(pending(), QStringList());
    // Once no course is left at a time, its map key is dropped as well.
    EXPECT_FALSE(LocalNotificationHandler::notificationMap()->contains(QStringLiteral("2026/03/1108:00")));

    // Switched on again: one notification again, in the order of the stored rows.
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(true, QStringLiteral("C")));
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(true, QStringLiteral("A")));
    // C was switched on before A, yet the ids come out as A,C, which follows the order of the
    // stored rows.
    run();
    EXPECT_EQ(pending(), (QStringList{"2026/03/11 08:00 A,C"}));
}

TEST_F(ReminderSchedulerTest, ANameWithTheJoiningMarkStillLosesOnlyItsOwnPart)
{
    MedicationReminderModel a = course(QStringLiteral("A"), 1.0, 1, QStringLiteral("2026/03/11"), {"08:00"});
    // The name contains the same full-width semicolon used to join parts, so removing B's part
    // must not split A's name.
    a.setMedicationName(QStringLiteral("复方；甘草片"));
    MedicationReminderModel b = course(QStringLiteral("B"), 1.0, 1, QStringLiteral("2026/03/11"), {"08:00"});
    MedicationReminderModel c = course(QStringLiteral("C"), 1.0, 1, QStringLiteral("2026/03/11"), {"08:00"});
    add(a);
    add(b);
    add(c);
    run();
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("B")));
    run();
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().first().alertBody(),
              QStringLiteral("您的健康小助手提醒您按时服药,复方；甘草片1片,口服；药C1片,口服。健康助手祝您早日康复！"));
}

TEST_F(ReminderSchedulerTest, AFiredNotificationIsNeitherChangedNorSentAgain)
{
    add(course(QStringLiteral("A"), 1.0, 2, QStringLiteral("2026/03/10"), {"11:00"}));
    run();
    ASSERT_EQ(pending(), (QStringList{"2026/03/10 11:00 A", "2026/03/11 11:00 A"}));
    setNow(QStringLiteral("2026/03/10 11:00"));
    // With the clock at 11:00, the notification due now is delivered and leaves the pending list.
    LocalNotificationCenter::shared().deliverDueNotifications();
    ASSERT_EQ(pending(), (QStringList{"2026/03/11 11:00 A"}));

    // A second course joins at 11:00 and the first is switched off: today's has fired and stays fired.
    add(course(QStringLiteral("B"), 1.0, 2, QStringLiteral("2026/03/10"), {"11:00"}));
    run();
    // B joins only the notification still pending. The 11:00 notification on 03/10 has fired and
    // is neither rebuilt nor sent again.
    EXPECT_EQ(pending(), (QStringList{"2026/03/11 11:00 A,B"}));
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("A")));
    run();
    EXPECT_EQ(pending(), (QStringList{"2026/03/11 11:00 B"}));
}

TEST_F(ReminderSchedulerTest, CalendarDaysAndTimesAreThoseOfShanghai)
{
    // Whatever the device zone, days step as calendar days (no daylight-saving drift).
    EXPECT_EQ(
        LocalNotificationHandler::dayText(LocalNotificationHandler::theDayFromDate(QStringLiteral("2026/10/31"), 2)),
        QStringLiteral("2026/11/02"));
    EXPECT_EQ(
        LocalNotificationHandler::dayText(LocalNotificationHandler::theDayFromDate(QStringLiteral("2026/03/07"), 2)),
        QStringLiteral("2026/03/09"));
    EXPECT_EQ(
        LocalNotificationHandler::dayText(LocalNotificationHandler::theDayFromDate(QStringLiteral("2028/02/28"), 1)),
        QStringLiteral("2028/02/29"));
    // 30 February does not exist, so the date is invalid even with no offset.
    EXPECT_FALSE(LocalNotificationHandler::theDayFromDate(QStringLiteral("2026/02/30"), 0).isValid());
    // 00:30 Shanghai on 1 November is 16:30 UTC on 31 October.
    EXPECT_EQ(LocalNotificationHandler::fireDate(QDate(2026, 11, 1), QStringLiteral("00:30")).toMSecsSinceEpoch(),
              QDateTime(QDate(2026, 10, 31), QTime(16, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_FALSE(LocalNotificationHandler::fireDate(QDate(2026, 11, 1), QString()).isValid());

    const QDateTime earlier = shanghai(QStringLiteral("2026/03/10 08:00"));
    const QDateTime later = shanghai(QStringLiteral("2026/03/10 08:01"));
    // compareDate returns -1 when its first argument is the later one and 1 when it is the earlier
    // one.
    EXPECT_EQ(LocalNotificationHandler::compareDate(later, earlier), -1);
    EXPECT_EQ(LocalNotificationHandler::compareDate(earlier, earlier), 0);
    EXPECT_EQ(LocalNotificationHandler::compareDate(earlier, later), 1);

    // Just after midnight in Shanghai is still the previous day in New York and UTC.
    setNow(QStringLiteral("2026/11/01 00:10"));
    add(course(QStringLiteral("A"), 1.0, 3, QStringLiteral("2026/10/31"), {"00:05", "00:30"}));
    run();
    EXPECT_EQ(pending(), (QStringList{"2026/11/01 00:30 A", "2026/11/02 00:05 A", "2026/11/02 00:30 A"}));
}

TEST_F(ReminderSchedulerTest, EditingCancelsOnlyReminderNotifications)
{
    add(course(QStringLiteral("A"), 1.0, 1, QStringLiteral("2026/03/10"), {"20:00"}));
    run();
    // A notification with no reminder userInfo, due one second from now, stands for a notification
    // that is not a reminder.
    LocalNotification echo;
    echo.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 1000));
    echo.setAlertBody(QStringLiteral("您有一条新消息"));
    const QString echoId = LocalNotificationCenter::shared().scheduleLocalNotification(echo).identifier();
    ASSERT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().size(), 2);

    LocalNotificationHandler::cancelReminderNotifications();
    // After the cancel the map is empty rather than merely cleared, and the echo notification is
    // still pending.
    EXPECT_FALSE(LocalNotificationHandler::notificationMap().has_value());
    ASSERT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().size(), 1);
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().first().identifier(), echoId);

    ASSERT_TRUE(store().updateMedicationReminderTime(QStringLiteral("A"), QStringLiteral("21:30"), 0));
    run();
    // The echo notification fires a second after 10:00, earlier than the reminder, so the
    // rescheduled 21:30 reminder is the last row.
    EXPECT_EQ(pending().last(), QStringLiteral("2026/03/10 21:30 A"));
}

} // namespace
