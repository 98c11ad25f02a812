/*
 * Tests the medication reminder list screen from load to switch saves. ReminderListWorld pushes a
 * list onto a navigation stack, waits for its 102301 load request and lets the scripted answer
 * arrive. The tests then read three things: the rows through the table model's roles, the
 * reminders stored by MedicineLocalDBManager, and the pending local notifications. Switch taps go
 * through the window, so the screen's own click handling runs. HeldPool stalls the global thread
 * pool, which holds a switch save back while the signed-in person changes. A message handler
 * collects one logging category so the test can check what the list logs.
 */
#include "ReminderScreenTest.h"

#include "messages/MedicationReminderDetailViewController.h"
#include "messages/MedicationReminderListTableViewCell.h"
#include "messages/MedicationReminderListViewController.h"
#include "messages/MedicationReminderNoticeViewController.h"
#include "core/SignOut.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/NotificationHub.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Theme.h"

#include <QListView>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <memory>

namespace {

// Function-local static, so the capture-less handler below has somewhere to put lines. The log
// test clears it before installing the handler.
QStringList &reminderListLogLines()
{
    static QStringList lines;
    return lines;
}

// Messages of every other category are dropped, not passed to the previous handler, so while this
// handler is installed all other logging is silent.
void recordReminderListLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("pc.messages.reminderlist"))
        reminderListLogLines().append(message);
}

// Keeps every thread of the global pool busy until released, so a task
// started meanwhile waits in its queue.
class HeldPool
{
public:
    // Starts one blocking task per pool thread. Each task releases a started permit and then waits
    // on the gate. Acquiring maxThreadCount started permits before returning makes sure every
    // thread is occupied, so the next task the code under test starts stays queued.
    HeldPool()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_threads = pool->maxThreadCount();
        for (int i = 0; i < m_threads; ++i)
            pool->start([started = m_started, gate = m_gate] {
                started->release();
                gate->acquire();
            });
        m_started->acquire(m_threads);
    }
    // Releasing here too means an ASSERT that leaves the test early still frees the pool threads.
    ~HeldPool() { release(); }
    HeldPool(const HeldPool &) = delete;
    HeldPool &operator=(const HeldPool &) = delete;

    // std::exchange makes this idempotent: an explicit release followed by the destructor opens
    // the gate only once, so the semaphore gains no surplus permits.
    void release()
    {
        if (!std::exchange(m_released, true))
            m_gate->release(m_threads);
    }

private:
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    int m_threads = 0;
    bool m_released = false;
};

// Test world for the list. stackRoot is created on the first openList and reused, so a second list
// is pushed over the first.
class ReminderListWorld : public ReminderScreenTest
{
public:
    // Pushes a new list over the stack and lets its load answer.
    MedicationReminderListViewController *openList(bool answered = true)
    {
        if (!stackRoot)
            stackRoot = openStack();
        auto *list = new MedicationReminderListViewController;
        stackRoot->pushViewController(list, false);
        checkModel(list->tableView());
        // ++loads makes the n-th openList wait for the n-th 102301 request. A second open in one
        // test therefore waits for its own load and is not satisfied by the first.
        EXPECT_TRUE(waitForRequest(QStringLiteral("102301"), ++loads));
        // When answered is false the flush is skipped, and delivering the answer is left to the
        // caller.
        if (answered)
            flush();
        return list;
    }

    static QModelIndex rowIndex(MedicationReminderListViewController *list, int row)
    {
        return list->tableView()->model()->index(row, 0);
    }
    static QStringList names(MedicationReminderListViewController *list)
    {
        QStringList out;
        for (const MedicationReminderModel &model : list->data())
            out << model.medicationName();
        return out;
    }
    static bool switchShownOn(MedicationReminderListViewController *list, int row)
    {
        // Reads what the row shows through CheckStateRole, as opposed to isOpenReminder on the
        // model object.
        return rowIndex(list, row).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // Through the window, as a user's tap arrives.
    static void tapSwitch(MedicationReminderListViewController *list, int row)
    {
        // The knob rectangle is in viewport coordinates. It is mapped to the top-level window
        // because QTest::mouseClick on a QWindow takes window coordinates and delivers the press
        // like a real one.
        const QRect knob = TableCellDelegate::switchRect(list->tableView()->rowRect(0, row));
        QWidget *viewport = list->tableView()->listView()->viewport();
        QWidget *top = viewport->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(top, knob.center()));
    }
    // The switch as stored for the person psnId, read from the file without the settings.
    static bool storedSwitchOn(const QString &psnId, const QString &id)
    {
        // Opens the database file directly, so the value read is the one written to disk, not the
        // one in the list's models.
        SqliteDatabase db(MedicineLocalDBManager::shareManager().databasePath());
        EXPECT_TRUE(db.open());
        // Filtering by psnId as well as medicationId matters because the same id can be stored
        // once per person, as reminder 1 is for P1 and P2 in the sign-out test.
        SqliteResultSet rs = db.executeQuery(
            QStringLiteral("SELECT isOpenReminder FROM tbMedicationReminder WHERE medicationId=? and psnId=?"),
            {id, psnId});
        EXPECT_TRUE(rs.next()) << psnId.toStdString() << " has reminder " << id.toStdString();
        return rs.boolForColumn(QStringLiteral("isOpenReminder"));
    }

    NavigationController *stackRoot = nullptr;
    int loads = 0;
};

class ReminderListTest : public ::testing::Test, public ReminderListWorld
{
};

TEST_F(ReminderListTest, StoresTheNewRemindersAndListsTheCurrentOnesInOrder)
{
    // Reminder 11 is already stored with its switch off. The answer below sends 11 again under
    // another name and time.
    store(reminder(QStringLiteral("11"), 1, today(), 5, {QStringLiteral("07:00")}), false);
    // Entry 13 is four a day with no times, 14 ended yesterday, and 15 is once every second day.
    // The others are daily.
    http.answerData(QStringLiteral("102301"),
                    QJsonObject{{QStringLiteral("drugReminderList"),
                                 QJsonArray{entry("10", "A药", "1/1", today(), today(4), {"20:00"}),
                                            entry("11", "B新名", "1/1", today(), today(4), {"07:30"}),
                                            entry("12", "C药", "1/1", today(), today(4), {"08:30"}),
                                            entry("13", "D药", "4/1", today(), today(4), {}),
                                            entry("14", "E药", "1/1", today(-5), today(-1), {"09:00"}),
                                            entry("15", "F药", "1/2", today(), today(6), {"21:00"})}}});
    MedicationReminderListViewController *list = openList();

    // The load asks for the signed-in person at H1, with reminderDate empty and a sysCode present.
    const QJsonObject args = http.last(QStringLiteral("102301")).args();
    EXPECT_EQ(args.value(QStringLiteral("hosId")).toString(), QStringLiteral("H1"));
    EXPECT_EQ(args.value(QStringLiteral("psnId")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(args.value(QStringLiteral("reminderDate")).toString(), QString());
    EXPECT_TRUE(args.contains(QStringLiteral("sysCode")));
    EXPECT_EQ(list->title(), QStringLiteral("用药提醒"));

    // On before off, then by first time; four a day last; the ended one hidden.
    // The stored reminder keeps its own name, time and switch.
    EXPECT_EQ(names(list), (QStringList{"C药", "A药", "F药", "药11", "D药"}));
    EXPECT_EQ(rowIndex(list, 4).data(MedicationReminderListTableViewCell::FrequencyRole).toString(),
              QStringLiteral("4次/日"));
    // The four-a-day row has no accessory, and its frequency text replaces the times.
    EXPECT_EQ(rowIndex(list, 4).data(SectionedListModel::AccessoryRole).toInt(),
              int(SectionedListModel::Accessory::None));
    EXPECT_EQ(rowIndex(list, 2).data(MedicationReminderListTableViewCell::FrequencyRole).toString(), QString());
    // TimesRole always holds three slots; a reminder with one time is padded with two empty
    // strings.
    EXPECT_EQ(rowIndex(list, 2).data(MedicationReminderListTableViewCell::TimesRole).toStringList(),
              (QStringList{"21:00", "", ""}));
    EXPECT_EQ(rowIndex(list, 0).data(MedicationReminderListTableViewCell::UsageRole).toString(),
              QStringLiteral("口服1片"));
    EXPECT_FALSE(switchShownOn(list, 3));
    EXPECT_FALSE(list->tableView()->isEmptyStateShown());
    EXPECT_FALSE(busy(list));

    // Six distinct ids, 10 to 15, are stored, including the ended 14, which storage keeps even
    // though the list hides it.
    EXPECT_EQ(MedicineLocalDBManager::shareManager().queryMedicationReminderInfoList().size(), 6);
    // Each pending entry reads as day, time and comma-joined medication ids.
    const QStringList pending = pendingReminders();
    EXPECT_TRUE(pending.contains(QStringLiteral("2026/03/10 20:00 10")));
    EXPECT_TRUE(pending.contains(QStringLiteral("2026/03/12 21:00 15")));
    EXPECT_FALSE(pending.contains(QStringLiteral("2026/03/11 21:00 15"))) << "every second day";
    // No notification for 11 (switched off), 13 (no times) or 14 (ended).
    for (const QString &row : pending)
        EXPECT_FALSE(row.endsWith(QLatin1String(" 11")) || row.endsWith(QLatin1String(" 13"))
                     || row.endsWith(QLatin1String(" 14")))
            << row.toStdString();

    // Loading again stores nothing twice and schedules nothing new.
    MedicationReminderListViewController *again = openList();
    // The second load's answer holds the same six entries, and the count stays six, so ids already
    // stored are not inserted again.
    EXPECT_EQ(MedicineLocalDBManager::shareManager().queryMedicationReminderInfoList().size(), 6);
    EXPECT_EQ(names(again), names(list));
    EXPECT_EQ(pendingReminders(), pending);
}

TEST_F(ReminderListTest, TimesAndTextsAreColouredByTheSwitchAndTheTimeOfDay)
{
    // Two identical reminders except for the switch: 1 is on, 2 is off.
    store(reminder(QStringLiteral("1"), 3, today(), 3, {"08:00", "12:00", "18:00"}), true);
    store(reminder(QStringLiteral("2"), 3, today(), 3, {"08:00", "12:00", "18:00"}), false);
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    MedicationReminderListViewController *list = openList();
    ASSERT_EQ(list->data().size(), 2);

    using Cell = MedicationReminderListTableViewCell;
    // Row 0 is the switched-on reminder, because on sorts before off.
    const QModelIndex on = rowIndex(list, 0);
    const QModelIndex off = rowIndex(list, 1);
    // At 12:00 only 18:00 is still due today.
    EXPECT_EQ(on.data(Cell::TimeColorsRole).toList(),
              (QVariantList{Theme::inactiveTextColor(), Theme::inactiveTextColor(), Theme::themeColor()}));
    // When the switch is off, every time is inactive, whatever the time of day.
    EXPECT_EQ(off.data(Cell::TimeColorsRole).toList(),
              (QVariantList{Theme::inactiveTextColor(), Theme::inactiveTextColor(), Theme::inactiveTextColor()}));
    // The name, usage and icon all step down one shade when the switch is off.
    EXPECT_EQ(on.data(Cell::NameColorRole).value<QColor>(), Theme::emphasisTextColor());
    EXPECT_EQ(off.data(Cell::NameColorRole).value<QColor>(), Theme::mutedTextColor());
    EXPECT_EQ(on.data(Cell::UsageColorRole).value<QColor>(), Theme::mutedTextColor());
    EXPECT_EQ(off.data(Cell::UsageColorRole).value<QColor>(), Theme::inactiveTextColor());
    EXPECT_EQ(on.data(Cell::IconRole).toString(), QStringLiteral(":/images/icon-clock.svg"));
    EXPECT_EQ(off.data(Cell::IconRole).toString(), QStringLiteral(":/images/icon-grayClock.svg"));
    EXPECT_TRUE(switchShownOn(list, 0));
    EXPECT_FALSE(switchShownOn(list, 1));
}

TEST_F(ReminderListTest, TheSwitchSavesTheReminderAndItsNotificationsFollow)
{
    // Drug 1 is taken three times a day and drug 2 once at 18:00, both over three days.
    store(reminder(QStringLiteral("1"), 3, today(), 3, {"08:00", "12:00", "18:00"}), true);
    store(reminder(QStringLiteral("2"), 1, today(), 3, {"18:00"}), true);
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    MedicationReminderListViewController *list = openList();
    ASSERT_EQ(names(list), (QStringList{"药1", "药2"}));
    // Worked count: today's 18:00 plus three times on each of the next two days make seven entries
    // for drug 1. Drug 2's three 18:00 slots merge into three of those entries as "1,2".
    const QStringList both = pendingReminders();
    EXPECT_TRUE(both.contains(QStringLiteral("2026/03/10 18:00 1,2")));
    EXPECT_EQ(both.size(), 7);

    tapSwitch(list, 0);
    // The save runs off the UI thread, so the test waits until both the stored row and the list's
    // model have flipped.
    ASSERT_TRUE(waitUntil(
        [&] { return !stored(QStringLiteral("1")).isOpenReminder() && !list->data().at(0).isOpenReminder(); }));
    // Lets the notification rescheduling that follows the save finish before pending entries are
    // read.
    flush();
    EXPECT_FALSE(switchShownOn(list, 0));
    // The shared 18:00 notifications keep the other drug only; the rest are gone.
    EXPECT_EQ(pendingReminders(), (QStringList{"2026/03/10 18:00 2", "2026/03/11 18:00 2", "2026/03/12 18:00 2"}));
    for (const LocalNotification &n : LocalNotificationCenter::shared().scheduledLocalNotifications())
        EXPECT_FALSE(n.alertBody().contains(QStringLiteral("药1"))) << n.alertBody().toStdString();

    // Switching back on restores all seven entries and raises no alert.
    tapSwitch(list, 0);
    ASSERT_TRUE(
        waitUntil([&] { return stored(QStringLiteral("1")).isOpenReminder() && list->data().at(0).isOpenReminder(); }));
    flush();
    EXPECT_EQ(pendingReminders().size(), 7);
    EXPECT_TRUE(alerts().isEmpty());
}

// The switch is written for the person who tapped it, though another signs in
// before the write runs; the new person's reminder and list stay as they were.
TEST_F(ReminderListTest, ASwitchTappedBeforeASignOutIsSavedForWhoTappedIt)
{
    // Reminder 1 is stored, switched on, for both P1 and P2. P1 is signed in again before the list
    // opens.
    store(reminder(QStringLiteral("1"), 1, today(), 3, {"18:00"}), true);
    signIn(QStringLiteral("P2"), QStringLiteral("李四"));
    store(reminder(QStringLiteral("1"), 1, today(), 3, {"18:00"}), true);
    signIn(QStringLiteral("P1"));
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    MedicationReminderListViewController *list = openList();
    ASSERT_EQ(names(list), QStringList{QStringLiteral("药1")});

    // With the pool held, the save started by the tap stays queued, while the sign-out and the
    // sign-in of P2 run.
    HeldPool pool;
    tapSwitch(list, 0);
    EXPECT_FALSE(switchShownOn(list, 0)) << "the switch moves at once";
    // After the sign-out the list empties and sends no request: the 102301 count stays at one.
    SignOut::signOut();
    flush();
    EXPECT_EQ(http.count(QStringLiteral("102301")), 1) << "nobody signed in is asked nothing for";
    EXPECT_TRUE(names(list).isEmpty());
    signIn(QStringLiteral("P2"), QStringLiteral("李四"));
    // The change notification makes the list reload for P2, which is the second 102301 request.
    NotificationHub::shared().post(NotificationName::SignedInPersonChanged);
    ASSERT_TRUE(waitForRequest(QStringLiteral("102301"), 2));
    flush();
    ASSERT_EQ(names(list), QStringList{QStringLiteral("药1")});
    // Only now does the queued save run. It must write P1's row even though P2 is signed in.
    pool.release();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    flush();

    EXPECT_FALSE(storedSwitchOn(QStringLiteral("P1"), QStringLiteral("1")));
    EXPECT_TRUE(storedSwitchOn(QStringLiteral("P2"), QStringLiteral("1")));
    // P2's row still shows on, so the late save did not touch the new person's model.
    EXPECT_TRUE(switchShownOn(list, 0));
    EXPECT_TRUE(list->data().at(0).isOpenReminder());
    EXPECT_TRUE(alerts().isEmpty());
}

// A save that ends after the person changed, while the list was out of sight
// (a sign-out from another tab), does nothing of the switch's: the failure
// it met is the previous person's, and no alert says it to the next.
TEST_F(ReminderListTest, ASaveEndingAfterAChangeOutOfSightSaysNothing)
{
    store(reminder(QStringLiteral("1"), 1, today(), 3, {"18:00"}), true);
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    MedicationReminderListViewController *list = openList();
    ASSERT_EQ(names(list), QStringList{QStringLiteral("药1")});
    // From here on, saving changes to the store fails.
    failStoreChanges();

    HeldPool pool;
    tapSwitch(list, 0);
    // Covering the list with another screen before the sign-out makes this the out-of-sight case.
    stackRoot->pushViewController(new ViewController, false);
    flush();
    SignOut::signOut();
    flush();
    pool.release();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    flush();
    EXPECT_TRUE(alerts().isEmpty()) << "the previous person's failed save says nothing";
}

TEST_F(ReminderListTest, AFailedSaveSaysSoAndKeepsTheSwitchAndTheNotifications)
{
    // A known display name makes the alert's title part predictable. Alerts read as
    // "title|message".
    BundleInfo::setInfoForTesting(QJsonObject{{QStringLiteral("CFBundleDisplayName"), QStringLiteral("掌上医院")}});
    store(reminder(QStringLiteral("1"), 3, today(), 3, {"08:00", "12:00", "18:00"}), true);
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    MedicationReminderListViewController *list = openList();
    const QStringList before = pendingReminders();
    ASSERT_EQ(before.size(), 7);
    failStoreChanges();

    tapSwitch(list, 0);
    // The failure is reported asynchronously, so the test waits for the alert before checking that
    // the switch, the model, the stored row and the notifications all kept their previous state.
    ASSERT_TRUE(waitUntil([] { return !alerts().isEmpty(); }));
    flush();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("掌上医院|操作失败，请重试")});
    EXPECT_TRUE(switchShownOn(list, 0));
    EXPECT_TRUE(list->data().at(0).isOpenReminder());
    EXPECT_TRUE(stored(QStringLiteral("1")).isOpenReminder());
    EXPECT_EQ(pendingReminders(), before);
    BundleInfo::resetForTesting();
}

TEST(ReminderListTable, EmptyAndFailedLoads)
{
    struct Case
    {
        const char *name;
        bool refused;
        bool ended;
        bool emptyStateShown;
    };
    // An ended course shows the empty state. A refused load shows neither the empty state, an
    // alert nor a toast.
    const Case cases[] = {
        {"every course ended", false, true, true},
        {"the service refuses", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReminderListWorld t;
        // The stored reminder started nine days ago and runs three days, so it has ended before
        // today.
        if (c.ended)
            t.store(ReminderScreenTest::reminder(QStringLiteral("1"), 1, t.today(-9), 3, {"08:00"}), true);
        if (c.refused)
            t.http.answerData(QStringLiteral("102301"), QJsonValue(), 1);
        else
            t.http.answerData(QStringLiteral("102301"),
                              QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray{}}});
        MedicationReminderListViewController *list = t.openList();
        EXPECT_TRUE(list->data().isEmpty());
        EXPECT_EQ(list->tableView()->isEmptyStateShown(), c.emptyStateShown);
        if (c.emptyStateShown) {
            EXPECT_EQ(qobject_cast<QLabel *>(list->tableView()->emptyView())->text(),
                      QStringLiteral("暂无用药提醒信息"));
        }
        EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
        EXPECT_TRUE(t.toasts().isEmpty());
        EXPECT_FALSE(ScreenHarness::busy(list));
    }
}

// An entry that is not a reminder (not an object, or without an id) is neither
// stored nor shown: no reminder of nothing, no row of nothing.
TEST(ReminderListTable, EntriesThatAreNoReminderAreNeitherStoredNorShown)
{
    struct Case
    {
        const char *name;
        QJsonArray entries;
        QStringList shown;
    };
    // Non-object entries, and objects without an id, are skipped. In the last case only entry 10
    // survives among the strings, numbers, null and array.
    const Case cases[] = {
        {"entries that are no object", QJsonArray{"R1", 7}, {}},
        {"an entry without an id", QJsonArray{QJsonObject{{"drugName", "无号药"}, {"frequency", "1/1"}}}, {}},
        {"beside a reminder",
         QJsonArray{"R1",
                    ReminderScreenTest::entry("10", "A药", "1/1", ReminderScreenTest::today(),
                                              ReminderScreenTest::today(4), {"20:00"}),
                    7, QJsonValue(), QJsonArray{}},
         {"A药"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReminderListWorld t;
        t.http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), c.entries}});
        MedicationReminderListViewController *list = t.openList();
        QStringList storedIds;
        for (const MedicationReminderModel &model :
             MedicineLocalDBManager::shareManager().queryMedicationReminderInfoList())
            storedIds << model.medicationId();
        // Entry 10 is the only id stored, and only in the case that has a real reminder.
        EXPECT_EQ(storedIds, c.shown.isEmpty() ? QStringList() : QStringList{"10"});
        EXPECT_EQ(ReminderListWorld::names(list), c.shown);
        // The rows the table draws match the model's names, so the view agrees with the data.
        EXPECT_EQ(t.rows(list->tableView()), c.shown);
        EXPECT_EQ(list->tableView()->isEmptyStateShown(), c.shown.isEmpty());
    }
}

TEST_F(ReminderListTest, BackSkipsTheNoticeAndARowOpensItsDetail)
{
    store(reminder(QStringLiteral("1"), 1, today(), 3, {"18:00"}), true);
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    stackRoot = openStack();
    auto *notice = new MedicationReminderNoticeViewController;
    // A notice is pushed between the first screen and the list to check that going back skips it.
    notice->setMimeType(QStringLiteral("3"));
    stackRoot->pushViewController(notice, false);
    MedicationReminderListViewController *list = openList();
    // The stack holds the first screen, the notice and the list.
    ASSERT_EQ(stackRoot->viewControllers().size(), 3);

    QTest::mouseClick(list->tableView()->listView()->viewport(), Qt::LeftButton, {},
                      list->tableView()->rowRect(0, 0).center() - QPoint(100, 0));
    flush();
    // A tap on the row pushes a detail screen that holds the same reminder as the list's first
    // model.
    auto *detail = qobject_cast<MedicationReminderDetailViewController *>(stackRoot->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->data(), list->data().at(0));
    stackRoot->popViewControllerAnimated(false);
    flush();

    // The list's first left bar item pops both the list and the notice, landing on the first
    // screen.
    list->navigationItem()->leftBarButtonItems().first()->trigger();
    flush();
    EXPECT_EQ(stackRoot->viewControllers().size(), 1);
    EXPECT_EQ(stackRoot->topViewController()->objectName(), QStringLiteral("home"));
}

// Drug names are health data: the log tells how many notifications are pending, never what they say.
TEST_F(ReminderListTest, LogsThePendingNotificationsByCountOnly)
{
    // Enables debug output for the list's category only, so the handler sees its lines.
    QLoggingCategory::setFilterRules(QStringLiteral("pc.messages.reminderlist.debug=true"));
    reminderListLogLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordReminderListLog);
    store(reminder(QStringLiteral("1"), 3, today(), 3, {"08:00", "12:00", "18:00"}), true);
    http.answerData(QStringLiteral("102301"), QJsonObject{{QStringLiteral("drugReminderList"), QJsonArray()}});
    MedicationReminderListViewController *list = openList();
    tapSwitch(list, 0);
    // The wait's result is kept and asserted after cleanup, so the handler and the filter rules
    // are restored even when the wait times out.
    const bool saved = waitUntil([&] { return !list->data().at(0).isOpenReminder(); });
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(saved);
    // Two lines: seven pending before the switch and zero after, since the only reminder is now
    // off. Drug names never appear.
    EXPECT_EQ(reminderListLogLines(),
              (QStringList{"pending local notifications: 7", "pending local notifications: 0"}));
}

} // namespace
