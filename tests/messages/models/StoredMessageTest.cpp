/*
 * Tests StoredMessage::from, which turns a store row (column name to value) into one message. Each
 * table's row brings only its own columns. The expected values show which ones are kept: read,
 * date and body always; then feedback, registration or queue fields; every other column is
 * ignored. A row without columns gives a default message.
 */
#include "messages/models/StoredMessage.h"

#include <gtest/gtest.h>

// The columns of each table of the message store, as its rows come back.
TEST(StoredMessageTest, ReadsTheColumnsOfEachTable)
{
    // operateTime and userContent appear only in feedback rows.
    StoredMessage feedBack;
    feedBack.read = QStringLiteral("0");
    feedBack.date = QStringLiteral("1765000000000");
    feedBack.notificationBody = QStringLiteral("已修复");
    feedBack.operateTime = QStringLiteral("1764990000000");
    feedBack.userContent = QStringLiteral("打不开");

    // A registration row also carries orderId, the visit's hospital, department, doctor and
    // appointmentTime.
    StoredMessage reminder;
    reminder.read = QStringLiteral("1");
    reminder.date = QStringLiteral("1765000000000");
    reminder.notificationBody = QStringLiteral("您有一个预约挂号");
    reminder.orderId = QStringLiteral("A1");
    reminder.hosName = QStringLiteral("第一医院");
    reminder.deptName = QStringLiteral("心内科");
    reminder.docName = QStringLiteral("王医生");
    reminder.appointmentTime = QStringLiteral("2026/12/15 08:30-09:00");

    // From a queue row only beforeNum and the hospital, department and doctor are kept; ampm,
    // curNo, no, visitDate and hosId are not read.
    StoredMessage queue;
    queue.read = QStringLiteral("0");
    queue.date = QStringLiteral("1765000000000");
    queue.notificationBody = QStringLiteral("叫号");
    queue.hosName = QStringLiteral("第一医院");
    queue.deptName = QStringLiteral("心内科");
    queue.docName = QStringLiteral("王医生");
    queue.beforeNum = QStringLiteral("3");

    StoredMessage medication;
    medication.read = QStringLiteral("0");
    // The date keeps its ".000000" suffix as text; reading it as a moment is left to MessageDates.
    medication.date = QStringLiteral("1765000000000.000000");
    medication.notificationBody = QStringLiteral("请按时服药");

    struct Case
    {
        const char *name;
        QVariantMap row;
        StoredMessage read;
    };
    // Every row has psnId, but no expected value sets it, so from() does not take it into the
    // message.
    const Case cases[] = {
        {"FeedBack",
         {{"psnId", "880001"},
          {"read", "0"},
          {"notificationBody", "已修复"},
          {"date", "1765000000000"},
          {"operateTime", "1764990000000"},
          {"userContent", "打不开"}},
         feedBack},
        {"RegistrationRemind",
         {{"psnId", "880001"},
          {"read", "1"},
          {"orderId", "A1"},
          {"notificationBody", "您有一个预约挂号"},
          {"date", "1765000000000"},
          {"hosName", "第一医院"},
          {"deptName", "心内科"},
          {"docName", "王医生"},
          {"appointmentTime", "2026/12/15 08:30-09:00"}},
         reminder},
        {"LineNumber",
         {{"psnId", "880001"},
          {"read", "0"},
          {"notificationBody", "叫号"},
          {"date", "1765000000000"},
          {"ampm", "1"},
          {"ampmName", "上午"},
          {"beforeNum", "3"},
          {"curNo", "12"},
          {"deptName", "心内科"},
          {"docName", "王医生"},
          {"hosId", "1001"},
          {"hosName", "第一医院"},
          {"no", "15"},
          {"visitDate", "20261215"}},
         queue},
        {"MedicationRemind",
         {{"psnId", "880001"}, {"read", "0"}, {"notificationBody", "请按时服药"}, {"date", "1765000000000.000000"}},
         medication},
        {"a row without columns", {}, StoredMessage{}},
    };
    for (const Case &c : cases) {
        // Labels each failure with its table's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredMessage::from(c.row), c.read);
    }
}
