/*
 * Tests the local notification centre: scheduling, cancelling, delivering, and keeping the pending
 * list in a JSON file under the test environment's root. start() builds a centre that records the
 * identifiers it shows instead of showing them. A second centre on the same path reads back what
 * the first wrote, and that is how persistence is checked. Time comes from Clock, which tests move
 * with advanceMSecs, so fire dates are reached without sleeping. Only the timer test waits in real
 * time. Batch scopes hold back file writes until the outermost one ends.
 */
#include "platform/foundation/Clock.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class LocalNotificationCenterTest : public ::testing::Test
{
protected:
    // Every centre in a test uses this one path, so a new centre sees what earlier ones wrote.
    QString path() const { return m_env.root() + QStringLiteral("/Library/Notifications/scheduled.json"); }

    // A centre as the app would start it, showing on a recorder instead of the desktop.
    std::unique_ptr<LocalNotificationCenter> start()
    {
        auto center = std::make_unique<LocalNotificationCenter>(path());
        // Appending in delivery order lets tests compare m_shown against the expected order.
        center->setPresenter([this](const LocalNotification &n) { m_shown.append(n.identifier()); });
        return center;
    }

    // The fire date is relative to Clock's current time; a negative offset gives a date in the
    // past.
    static LocalNotification at(qint64 offsetMSecs, const QString &body = QStringLiteral("按时服药"))
    {
        LocalNotification notification;
        notification.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + offsetMSecs));
        notification.setAlertBody(body);
        return notification;
    }

    static QStringList identifiers(const QList<LocalNotification> &notifications)
    {
        QStringList ids;
        for (const auto &n : notifications)
            ids.append(n.identifier());
        return ids;
    }

    TestEnvironment m_env;
    QStringList m_shown;
};

TEST_F(LocalNotificationCenterTest, PendingNotificationsSurviveAReloadFromDisk)
{
    LocalNotification full = at(3600 * 1000);
    full.setSoundName(LocalNotification::defaultSoundName());
    full.setAlertAction(QStringLiteral("打开"));
    full.setApplicationIconBadgeNumber(1);
    // The array mixes a string and a number, to check that both kinds come back unchanged after a
    // reload.
    full.setUserInfo(QJsonObject{{QStringLiteral("ids"), QJsonArray{QStringLiteral("12"), 15}},
                                 {QStringLiteral("date"), QStringLiteral("2025/12/07")},
                                 {QStringLiteral("time"), QStringLiteral("08:00")}});
    QList<LocalNotification> scheduled;
    {
        auto center = start();
        scheduled.append(center->scheduleLocalNotification(full));
        // This one fires a minute ahead and is prepended, so the expected list runs by fire date
        // even though it was scheduled second.
        scheduled.prepend(center->scheduleLocalNotification(at(60 * 1000, QStringLiteral("earlier"))));
        EXPECT_EQ(center->scheduledLocalNotifications(), scheduled);
    }
    // Scheduling a notification without an identifier gives it a fresh, non-empty one.
    EXPECT_FALSE(scheduled.first().identifier().isEmpty());
    EXPECT_NE(scheduled.first().identifier(), scheduled.last().identifier());
    // The file must not be readable by group or others.
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // The first centre was destroyed when its block ended, so this one reads only what reached the
    // disk.
    auto reloaded = start();
    EXPECT_EQ(reloaded->scheduledLocalNotifications(), scheduled);
}

TEST_F(LocalNotificationCenterTest, MissedNotificationsAreDeliveredAtTheNextStart)
{
    QString missed, later;
    {
        auto center = start();
        missed = center->scheduleLocalNotification(at(60 * 1000)).identifier();
        later = center->scheduleLocalNotification(at(3600 * 1000)).identifier();
    }
    // Five minutes passes the one-minute notification but not the one an hour ahead.
    Clock::advanceMSecs(5 * 60 * 1000); // the app was not running when the first came due

    auto center = start();
    QSignalSpy received(center.get(), &LocalNotificationCenter::localNotificationReceived);
    // Delivery at start is not immediate, so the spy waits for it.
    ASSERT_TRUE(received.wait(2000));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<LocalNotification>().identifier(), missed);
    EXPECT_EQ(m_shown, QStringList{missed});
    EXPECT_EQ(identifiers(center->scheduledLocalNotifications()), QStringList{later});
    // Delivered means gone from the file too: a third start delivers nothing again.
    EXPECT_EQ(identifiers(start()->scheduledLocalNotifications()), QStringList{later});
}

TEST_F(LocalNotificationCenterTest, CancelOneOrAllAlsoOnDisk)
{
    auto center = start();
    QSignalSpy received(center.get(), &LocalNotificationCenter::localNotificationReceived);
    const QString a = center->scheduleLocalNotification(at(1000)).identifier();
    const QString b = center->scheduleLocalNotification(at(2000)).identifier();
    const QString c = center->scheduleLocalNotification(at(3000)).identifier();

    center->cancelLocalNotification(b);
    // Cancelling an unknown identifier changes nothing.
    center->cancelLocalNotification(QStringLiteral("unknown"));
    EXPECT_EQ(identifiers(center->scheduledLocalNotifications()), (QStringList{a, c}));
    // A fresh centre already sees the cancel, so each cancel outside a batch is written at once.
    EXPECT_EQ(identifiers(start()->scheduledLocalNotifications()), (QStringList{a, c}));

    center->cancelAllLocalNotifications();
    EXPECT_TRUE(center->scheduledLocalNotifications().isEmpty());
    EXPECT_TRUE(start()->scheduledLocalNotifications().isEmpty());

    // Ten seconds passes all three original fire dates (1, 2 and 3 s). Nothing is delivered
    // because all were cancelled.
    Clock::advanceMSecs(10 * 1000);
    center->deliverDueNotifications();
    EXPECT_EQ(received.count(), 0);
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(LocalNotificationCenterTest, DeliversExactlyThoseWhoseFireDateHasCome)
{
    auto center = start();
    QSignalSpy received(center.get(), &LocalNotificationCenter::localNotificationReceived);
    const QString past = center->scheduleLocalNotification(at(-60 * 1000)).identifier();
    // A fire date equal to now counts as due; at(1), one millisecond later, does not.
    const QString now = center->scheduleLocalNotification(at(0)).identifier();
    const QString next = center->scheduleLocalNotification(at(1)).identifier();
    // A notification without a fire date is due at once.
    LocalNotification undated;
    undated.setAlertBody(QStringLiteral("no fire date"));
    const QString immediate = center->scheduleLocalNotification(undated).identifier();
    const QString later = center->scheduleLocalNotification(at(60 * 1000)).identifier();

    center->deliverDueNotifications();
    // Due notifications are shown in the order they were scheduled.
    EXPECT_EQ(m_shown, (QStringList{past, now, immediate}));
    EXPECT_EQ(identifiers(center->scheduledLocalNotifications()), (QStringList{next, later}));

    // One millisecond makes next due, and nothing else is left due.
    Clock::advanceMSecs(1);
    center->deliverDueNotifications();
    EXPECT_EQ(m_shown, (QStringList{past, now, immediate, next}));
    EXPECT_EQ(received.count(), 4);
}

TEST_F(LocalNotificationCenterTest, TheTimerFiresAtTheFireDate)
{
    auto center = start();
    QSignalSpy received(center.get(), &LocalNotificationCenter::localNotificationReceived);
    const QString id = center->scheduleLocalNotification(at(50)).identifier();
    const QString later = center->scheduleLocalNotification(at(60 * 60 * 1000)).identifier();
    // Clock moves only when advanced, so this makes the notification due. The centre's timer still
    // needs real time to fire, hence the wait.
    Clock::advanceMSecs(50); // the fixed clock reaches the fire date; the timer does the rest

    ASSERT_TRUE(received.wait(2000));
    EXPECT_EQ(received.at(0).at(0).value<LocalNotification>().identifier(), id);
    EXPECT_EQ(identifiers(center->scheduledLocalNotifications()), QStringList{later});
    // Nothing else fires within 200 ms; the other notification is an hour away.
    EXPECT_FALSE(received.wait(200));
}

TEST_F(LocalNotificationCenterTest, AReceiverMayRescheduleWhileBeingDelivered)
{
    auto center = start();
    int deliveries = 0;
    QObject::connect(center.get(), &LocalNotificationCenter::localNotificationReceived,
                     [&](const LocalNotification &n) {
                         // Only the first delivery reschedules, so the test stops after two.
                         if (++deliveries == 1)
                             center->scheduleLocalNotification(n); // the same identifier, a past fire date: due again
                     });
    center->scheduleLocalNotification(at(0));
    center->deliverDueNotifications();
    // The copy rescheduled during delivery is not delivered in the same pass; it waits for the
    // next call.
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(center->scheduledLocalNotifications().size(), 1);
    center->deliverDueNotifications();
    EXPECT_EQ(deliveries, 2);
    EXPECT_TRUE(center->scheduledLocalNotifications().isEmpty());
}

TEST_F(LocalNotificationCenterTest, SchedulingTheSameIdentifierReplacesIt)
{
    auto center = start();
    // The returned copy carries the assigned identifier, so scheduling it again replaces the entry
    // instead of adding one.
    LocalNotification first = center->scheduleLocalNotification(at(1000, QStringLiteral("A")));
    first.setAlertBody(QStringLiteral("A；B"));
    center->scheduleLocalNotification(first);
    ASSERT_EQ(center->scheduledLocalNotifications().size(), 1);
    EXPECT_EQ(center->scheduledLocalNotifications().first().alertBody(), QStringLiteral("A；B"));
}

TEST_F(LocalNotificationCenterTest, AnUnreadableFileStartsEmpty)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON is cut off mid-array. The centre starts empty rather than keeping the first
    // readable entry.
    file.write("{\"pending\": [ {\"identifier\": \"x\"}, 17, ");
    file.close();
    EXPECT_TRUE(start()->scheduledLocalNotifications().isEmpty());
}

TEST_F(LocalNotificationCenterTest, ABatchReachesTheFileInOneWriteWhenTheOutermostBatchEnds)
{
    auto center = start();
    const QString kept = center->scheduleLocalNotification(at(3600 * 1000, QStringLiteral("kept"))).identifier();
    const QString dropped = center->scheduleLocalNotification(at(7200 * 1000, QStringLiteral("dropped"))).identifier();
    QStringList added;
    {
        LocalNotificationCenter::Batch batch(*center);
        {
            // Nested batches: ending the inner one writes nothing, and only the end of the outer
            // one does.
            LocalNotificationCenter::Batch inner(*center);
            // 270 notifications at 2 to 271 minutes ahead. With kept (60 minutes), and dropped
            // cancelled, 271 remain.
            for (int i = 0; i < 270; ++i)
                added.append(center->scheduleLocalNotification(at((i + 2) * 60 * 1000)).identifier());
        }
        center->cancelLocalNotification(dropped);
        // Seen at once in memory, not yet on disk.
        EXPECT_EQ(center->scheduledLocalNotifications().size(), 271);
        // A fresh centre reads the file, which still holds only the two written before the batch
        // began.
        EXPECT_EQ(identifiers(LocalNotificationCenter(path()).scheduledLocalNotifications()),
                  (QStringList{kept, dropped}));
    }
    const QStringList onDisk = identifiers(LocalNotificationCenter(path()).scheduledLocalNotifications());
    EXPECT_EQ(onDisk.size(), 271);
    EXPECT_TRUE(onDisk.contains(kept));
    EXPECT_FALSE(onDisk.contains(dropped));
    // The first added has the earliest fire date (2 minutes), so it comes first on disk.
    EXPECT_EQ(onDisk.first(), added.first());

    // Delivery sees the batch's notifications in order.
    Clock::advanceMSecs(2 * 60 * 1000);
    center->deliverDueNotifications();
    EXPECT_EQ(m_shown, QStringList{added.first()});

    // A batch without changes writes nothing.
    QFile::remove(path());
    {
        LocalNotificationCenter::Batch idle(*center);
    }
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// shared() follows the current TestEnvironment: a second environment gets a different file path
// and an empty list.
TEST(LocalNotificationCenterSharedTest, FollowsTheDataRoot)
{
    QString firstPath;
    {
        TestEnvironment env;
        LocalNotificationCenter &center = LocalNotificationCenter::shared();
        EXPECT_TRUE(center.filePath().startsWith(env.root()));
        firstPath = center.filePath();
        LocalNotification notification;
        notification.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 3600 * 1000));
        center.scheduleLocalNotification(notification);
        EXPECT_EQ(center.scheduledLocalNotifications().size(), 1);
    }
    TestEnvironment env;
    LocalNotificationCenter &center = LocalNotificationCenter::shared();
    EXPECT_NE(center.filePath(), firstPath);
    EXPECT_TRUE(center.scheduledLocalNotifications().isEmpty());
}

} // namespace
