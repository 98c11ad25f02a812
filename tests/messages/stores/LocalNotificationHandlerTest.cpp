/*
 * Checks that LocalNotificationHandler's static map of scheduled reminders mirrors what the
 * notification center holds, and that cancelling clears both. reminderAt builds a notification a
 * day ahead whose user info carries ids and, when given, a date and a time. The map stays unset
 * until initLocalNotificationHandlerMap reads the center. cancelAllLocalNotifications sets it back
 * to unset, so the test wraps its work in cancel calls to keep that shared state from carrying
 * into other tests.
 */
#include "messages/stores/LocalNotificationHandler.h"
#include "platform/foundation/Clock.h"
#include "platform/notify/LocalNotificationCenter.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

LocalNotification reminderAt(const QString &date, const QString &time)
{
    LocalNotification notification;
    notification.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 24 * 3600 * 1000));
    notification.setAlertBody(QStringLiteral("您的健康小助手提醒您按时服药"));
    QJsonObject info{{QStringLiteral("ids"), QJsonArray{QStringLiteral("12")}}};
    // A null date or time leaves its key out; the map built later skips such notifications.
    if (!date.isNull())
        info.insert(QStringLiteral("date"), date);
    if (!time.isNull())
        info.insert(QStringLiteral("time"), time);
    notification.setUserInfo(info);
    return notification;
}

TEST(LocalNotificationHandlerTest, CancelAllEmptiesThePlatformAndDropsTheMap)
{
    TestEnvironment env;
    LocalNotificationHandler::cancelAllLocalNotifications(); // a clean map for this test
    LocalNotificationCenter &center = LocalNotificationCenter::shared();
    center.scheduleLocalNotification(reminderAt(QStringLiteral("2025/12/07"), QStringLiteral("08:00")));
    center.scheduleLocalNotification(reminderAt(QStringLiteral("2025/12/07"), QString())); // not a reminder's
    LocalNotification plain;
    plain.setFireDate(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs() + 1000));
    center.scheduleLocalNotification(plain);

    EXPECT_FALSE(LocalNotificationHandler::notificationMap().has_value());
    LocalNotificationHandler::initLocalNotificationHandlerMap();
    ASSERT_TRUE(LocalNotificationHandler::notificationMap().has_value());
    // Only the notification with both a date and a time gives a key: the date text followed
    // directly by the time, with no separator.
    EXPECT_EQ(LocalNotificationHandler::notificationMap()->keys(), QStringList{QStringLiteral("2025/12/0708:00")});

    LocalNotificationHandler::cancelAllLocalNotifications();
    EXPECT_TRUE(center.scheduledLocalNotifications().isEmpty());
    // A second center reading the same file also finds nothing, so the cancel reached the stored
    // list as well as memory.
    EXPECT_TRUE(LocalNotificationCenter(center.filePath()).scheduledLocalNotifications().isEmpty());
    EXPECT_FALSE(LocalNotificationHandler::notificationMap().has_value());

    // The next scheduling run starts from what the platform still holds: nothing.
    LocalNotificationHandler::initLocalNotificationHandlerMap();
    EXPECT_TRUE(LocalNotificationHandler::notificationMap()->isEmpty());
    LocalNotificationHandler::cancelAllLocalNotifications();
}

} // namespace
