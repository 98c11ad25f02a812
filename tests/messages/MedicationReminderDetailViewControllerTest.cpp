/*
 * Tests the medication-reminder detail screen: the rows it shows for each kind of reminder, the
 * limits and checks on a moved reminder time, and how a change is saved and rescheduled.
 * ReminderDetailWorld, built on ReminderScreenTest, opens a detail over a fresh stack with a
 * listener that records each reported change. shown() flattens the table into text for comparison,
 * and chooseTime() taps a time row and commits the picker. A refused or failed change must leave
 * the store, the screen's data, the listener and the pending reminders as they were.
 */
#include "ReminderScreenTest.h"

#include "messages/DatePickerView.h"
#include "messages/MedicationReminderDetailCellDelegate.h"
#include "messages/MedicationReminderDetailViewController.h"
#include "messages/MedicationReminderDurationTableViewCell.h"
#include "messages/MedicationReminderRemarkTableViewCell.h"
#include "messages/stores/LocalNotificationHandler.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/PickerSheet.h"
#include "platform/ui/TableView.h"

#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

namespace {

// Every time is set and read in this one zone, so HH:mm values do not depend on the machine's
// zone.
const QTimeZone kDetailTestZone(QByteArrayLiteral("Asia/Shanghai"));

// Keeps every reminder the detail reports as changed; tests expect one entry per saved change and
// none on refusal.
class RecordingDetailListener : public MedicationReminderDetailViewControllerDelegate
{
public:
    void medicationReminderDetailDidChange(const MedicationReminderModel &reminder) override { changed << reminder; }
    QList<MedicationReminderModel> changed;
};

class ReminderDetailWorld : public ReminderScreenTest
{
public:
    // The delegate is set before the push, so changes made from the first shown state are
    // recorded.
    MedicationReminderDetailViewController *openDetail(const MedicationReminderModel &model)
    {
        NavigationController *nav = openStack();
        auto *detail = new MedicationReminderDetailViewController;
        detail->setData(model);
        detail->setDelegate(&listener);
        nav->pushViewController(detail, false);
        flush();
        return detail;
    }
    // "title=value" per row, sections joined with " | ".
    static QString shown(MedicationReminderDetailViewController *detail)
    {
        // Rows become "title=value" joined by commas, and sections are joined with " | ". A
        // section with no rows adds an empty string, which gives the "|  |" seen for four times a
        // day.
        QStringList sections;
        for (const auto &section : detail->dataArray().sections()) {
            QStringList rows;
            for (const MedicationReminderDetailRow &row : section.rows)
                rows << row.title + QLatin1Char('=') + row.value;
            sections << rows.join(u',');
        }
        return sections.join(QStringLiteral(" | "));
    }
    static QString hhmm(const QDateTime &moment)
    {
        // An invalid moment, such as an absent picker maximum, gives an empty string.
        return moment.isValid() ? moment.toTimeZone(kDetailTestZone).toString(QStringLiteral("HH:mm")) : QString();
    }
    // Taps the reminder time row and answers the panel with the time given.
    static void chooseTime(MedicationReminderDetailViewController *detail, int index, const QString &time)
    {
        // Section 2 holds the reminder times, so index picks 提醒1, 提醒2 and so on.
        QTest::mouseClick(detail->tableView()->listView()->viewport(), Qt::LeftButton, {},
                          detail->tableView()->rowRect(2, index).center());
        ASSERT_NE(detail->datePicker(), nullptr);
        ASSERT_NE(detail->datePicker()->sheet(), nullptr);
        DatePickerWheel *wheel = detail->datePicker()->picker();
        // Keeps the wheel's day and replaces only the clock time, in the test zone.
        const QDate day = wheel->date().toTimeZone(kDetailTestZone).date();
        wheel->setDate(QDateTime(day, QTime::fromString(time, QStringLiteral("HH:mm")), kDetailTestZone));
        // The Done button commits the wheel's value, as a user would.
        QTest::mouseClick(detail->datePicker()->sheet()->inputView()->doneButton(), Qt::LeftButton);
    }

    // Owned by the world, so it outlives every detail opened from it.
    RecordingDetailListener listener;
};

class ReminderDetailTest : public ::testing::Test, public ReminderDetailWorld
{
};

// Each case opens a fresh world, so one case's stack and store never feed the next.
TEST(ReminderDetailTable, ShowsEachKindOfReminder)
{
    struct Case
    {
        const char *name;
        MedicationReminderModel model;
        QString shown;
        int sections;
    };
    // The frequency shows as 次/日 or, for 0.5, as 2日一次. Four a day leaves the time section empty,
    // and a remark adds a fifth section.
    const Case cases[] = {
        {"three times, a remark",
         ReminderScreenTest::reminder("1", 3, "2026/03/10", 5, {"08:00", "12:00", "18:00"}, QStringLiteral("饭后服用")),
         "沙盒医院=内科 | 药1=,用法=口服,用量=1片,频度=3次/日 | 提醒1=08:00,提醒2=12:00,提醒3=18:00 | 持续=2026/03/10 "
         "| 备注=饭后服用",
         5},
        {"every second day", ReminderScreenTest::reminder("2", 0.5, "2026/03/10", 7, {"20:30"}),
         "沙盒医院=内科 | 药2=,用法=口服,用量=1片,频度=2日一次 | 提醒1=20:30 | 持续=2026/03/10", 4},
        {"four a day has no times", ReminderScreenTest::reminder("3", 4, "2026/03/10", 3, {}),
         "沙盒医院=内科 | 药3=,用法=口服,用量=1片,频度=4次/日 |  | 持续=2026/03/10", 4},
        {"an unreadable frequency", ReminderScreenTest::reminder("4", 0, "2026/03/10", 3, {"08:00"}),
         "沙盒医院=内科 | 药4=,用法=口服,用量=1片,频度=0次/日 | 提醒1=08:00 | 持续=2026/03/10", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReminderDetailWorld t;
        MedicationReminderDetailViewController *detail = t.openDetail(c.model);
        EXPECT_EQ(detail->title(), QStringLiteral("详情"));
        EXPECT_EQ(ReminderDetailWorld::shown(detail), c.shown);
        EXPECT_EQ(detail->dataArray().sections().size(), c.sections);
    }

    // The course's last day and length; a one-day course has no last day.
    EXPECT_EQ(MedicationReminderDurationTableViewCell::endDateText(QStringLiteral("2026/03/07"), 3),
              QStringLiteral("2026/03/09"));
    // A one-day course ends on its first day, so no end date is shown.
    EXPECT_EQ(MedicationReminderDurationTableViewCell::endDateText(QStringLiteral("2026/03/07"), 1), QString());
    EXPECT_EQ(MedicationReminderDurationTableViewCell::totalText(1), QStringLiteral("1天"));
    // A remark of three lines is three lines high plus 24.
    const int one = MedicationReminderRemarkTableViewCell::calculateHeight(QStringLiteral("一"), 375);
    const int three = MedicationReminderRemarkTableViewCell::calculateHeight(QStringLiteral("一\n二\n三"), 375);
    // Past the fixed 24, height grows with line count: if one line gives 44, three lines give 3 ×
    // 20 + 24 = 84.
    EXPECT_EQ(three - 24, 3 * (one - 24));
}

TEST_F(ReminderDetailTest, AMovedTimeStaysBetweenItsNeighboursAndRebuildsTheReminders)
{
    const MedicationReminderModel model = reminder("1", 3, "2026/03/10", 3, {"08:00", "12:00", "18:00"});
    store(model);
    // Schedules the stored reminder's notifications before the screen opens, so the reschedule
    // below can be compared.
    LocalNotificationHandler::handleMedicationReminderNotification();
    // A pushed message's own notification is not a reminder and stays.
    LocalNotification echo;
    echo.setAlertBody(QStringLiteral("您有一条新消息"));
    echo.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 3600 * 1000));
    LocalNotificationCenter::shared().scheduleLocalNotification(echo);
    MedicationReminderDetailViewController *detail = openDetail(model);

    QTest::mouseClick(detail->tableView()->listView()->viewport(), Qt::LeftButton, {},
                      detail->tableView()->rowRect(2, 1).center());
    ASSERT_NE(detail->datePicker()->sheet(), nullptr);
    // The second time's range is one minute after the first to one minute before the third: 08:00
    // and 18:00 give 08:01 to 17:59.
    EXPECT_EQ(hhmm(detail->datePicker()->model().minimum()), QStringLiteral("08:01"));
    EXPECT_EQ(hhmm(detail->datePicker()->model().maximum()), QStringLiteral("17:59"));
    EXPECT_EQ(hhmm(detail->datePicker()->picker()->date()), QStringLiteral("12:00"));
    // Closed without choosing, so nothing is saved before chooseTime.
    detail->datePicker()->dismissPicker();
    flush();

    chooseTime(detail, 1, QStringLiteral("12:30"));
    flush();
    // The saved model, the screen's copy and the shown row all carry the new time.
    EXPECT_EQ(stored("1").reminderTimeSecond(), QStringLiteral("12:30"));
    EXPECT_EQ(detail->data().reminderTimeSecond(), QStringLiteral("12:30"));
    EXPECT_EQ(shown(detail).section(QStringLiteral(" | "), 2, 2),
              QStringLiteral("提醒1=08:00,提醒2=12:30,提醒3=18:00"));
    ASSERT_EQ(listener.changed.size(), 1);
    EXPECT_EQ(listener.changed.first().reminderTimeSecond(), QStringLiteral("12:30"));
    // The pending list is rebuilt with 12:30 in every place 12:00 had.
    EXPECT_EQ(pendingReminders(),
              (QStringList{"2026/03/10 12:30 1", "2026/03/10 18:00 1", "2026/03/11 08:00 1", "2026/03/11 12:30 1",
                           "2026/03/11 18:00 1", "2026/03/12 08:00 1", "2026/03/12 12:30 1", "2026/03/12 18:00 1"}));
    // Nine is the eight reminders plus the pushed message's notification.
    EXPECT_EQ(LocalNotificationCenter::shared().scheduledLocalNotifications().size(), 9)
        << "the pushed message's stays";
    EXPECT_TRUE(alerts().isEmpty());

    // The first time has no upper limit when it is the only one.
    MedicationReminderDetailViewController *single = openDetail(reminder("2", 1, "2026/03/10", 3, {"08:00"}));
    QTest::mouseClick(single->tableView()->listView()->viewport(), Qt::LeftButton, {},
                      single->tableView()->rowRect(2, 0).center());
    ASSERT_NE(single->datePicker()->sheet(), nullptr);
    // A lone first time is bounded below by midnight, and its maximum is left invalid, meaning no
    // limit.
    EXPECT_EQ(hhmm(single->datePicker()->model().minimum()), QStringLiteral("00:00"));
    EXPECT_FALSE(single->datePicker()->model().maximum().isValid());
    single->datePicker()->dismissPicker();
}

TEST_F(ReminderDetailTest, ATimeBeforeItsPredecessorOrAFailedSaveChangesNothing)
{
    // The display name set here is the title of each alert below.
    BundleInfo::setInfoForTesting(QJsonObject{{QStringLiteral("CFBundleDisplayName"), QStringLiteral("掌上医院")}});
    const MedicationReminderModel model = reminder("1", 3, "2026/03/10", 3, {"08:00", "12:00", "18:00"});
    store(model);
    LocalNotificationHandler::handleMedicationReminderNotification();
    // Snapshot for the check, at the end, that nothing was rescheduled.
    const QStringList before = pendingReminders();
    MedicationReminderDetailViewController *detail = openDetail(model);

    // Setting the third time to 12:00, equal to the second, is still refused, so a time must be
    // strictly later than its predecessor.
    detail->reminderTimeChosen(2, QDateTime(QDate(2026, 3, 10), QTime(12, 0), kDetailTestZone));
    flush();
    EXPECT_EQ(alertsWithButtons(), QStringList{QStringLiteral("掌上医院|您设置的提醒时间3不能早于提醒时间2|确认")});
    closeAlerts();

    // From here, store changes fail; 19:00 is in order, so only the failed save can refuse it.
    failStoreChanges();
    chooseTime(detail, 2, QStringLiteral("19:00"));
    flush();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("掌上医院|操作失败，请重试")});

    EXPECT_EQ(stored("1").reminderTimeThird(), QStringLiteral("18:00"));
    // The screen's copy matches the original model after both failures.
    EXPECT_EQ(detail->data(), model);
    EXPECT_TRUE(listener.changed.isEmpty());
    EXPECT_EQ(pendingReminders(), before);
    // Reset so the display name does not reach later tests.
    BundleInfo::resetForTesting();
}

} // namespace
