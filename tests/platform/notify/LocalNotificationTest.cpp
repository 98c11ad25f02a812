#include "platform/notify/LocalNotification.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

// A stored fire date is a number of milliseconds; one beyond 64 bits is
// clamped, so a huge date lies in the far future instead of the past.
TEST(LocalNotificationTest, FireDatesReadByTheIntegerRule)
{
    struct Case
    {
        double fireDate;
        qint64 msecs;
    };
    const Case cases[] = {
        {1e300, std::numeric_limits<qint64>::max()},
        {-1e300, std::numeric_limits<qint64>::min()},
        {-2147483649.0, -2147483649LL},
        {1765500000000.7, 1765500000000LL},
    };
    for (const Case &c : cases) {
        const auto notification =
            LocalNotification::fromJson(QJsonObject{{"identifier", "n1"}, {"fireDate", c.fireDate}});
        ASSERT_TRUE(notification.has_value()) << c.fireDate;
        EXPECT_EQ(notification->fireDate().toMSecsSinceEpoch(), c.msecs) << c.fireDate;
    }
}
