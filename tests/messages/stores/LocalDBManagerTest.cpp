/*
 * Exercises LocalDBManager, the shared store that files pushed messages into five tables of one
 * SQLite file and reads them back for the signed-in person. The helpers build a payload of each
 * kind. The fixture signs in P1 through UserDefaultsUtils, and store calls use whoever is signed
 * in at the moment of the call, so tests switch people with signIn between calls. allRows opens
 * the file on its own connection to check rows the person filter hides. The tests cover insert and
 * read-back per table, unread counts and marking read, the per-order registration update, row
 * order, quoting, long numbers, and a missing or unopenable store file.
 */
#include "core/UserDefaultsUtils.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/StoreSchema.h"
#include "platform/db/SqliteDatabase.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using Insert = void (LocalDBManager::*)(const QJsonObject &);
using List = QList<QVariantMap> (LocalDBManager::*)();
using Count = QString (LocalDBManager::*)();

// Wraps a payload in the envelope the insert methods take: a message type, a time that callers
// give as a number or as text, and the data object.
QJsonObject push(int type, const QJsonValue &time, const QJsonObject &data)
{
    return QJsonObject{
        {QStringLiteral("messageType"), type}, {QStringLiteral("time"), time}, {QStringLiteral("data"), data}};
}

// The time and operateTime go in as doubles; the tests expect them stored as whole-number text
// such as "1765000000000", without a fraction.
QJsonObject feedBack(const QString &content = QStringLiteral("已收到您的反馈"))
{
    return push(2, 1765000000000.0,
                {{QStringLiteral("content"), content},
                 {QStringLiteral("operateTime"), 1764990000000.0},
                 {QStringLiteral("userContent"), QStringLiteral("挂号页面打不开")}});
}

// The time parameter lets a test give two orders different dates and so fix the order in which
// they are read back.
QJsonObject registration(const QString &orderId, const QJsonValue &time = 1765000000000.0)
{
    return push(1, time,
                {{QStringLiteral("orderId"), orderId}, {QStringLiteral("message"), QStringLiteral("您明天有预约")}});
}

QJsonObject visit(const QString &orderId)
{
    // Unlike the other helpers this passes the time as text, which the store keeps as given.
    return push(4, QStringLiteral("1765000000001"),
                {{QStringLiteral("orderId"), orderId}, {QStringLiteral("message"), QStringLiteral("请按时就诊")}});
}

QJsonObject queueCall(const QString &message)
{
    // Each key of the queue bean becomes its own column in the LineNumber row; beforeNum 3 comes
    // back as the text "3".
    const QJsonObject bean{{QStringLiteral("ampm"), QStringLiteral("1")},
                           {QStringLiteral("ampmName"), QStringLiteral("上午")},
                           {QStringLiteral("beforeNum"), 3},
                           {QStringLiteral("curNo"), QStringLiteral("12")},
                           {QStringLiteral("deptName"), QStringLiteral("内科")},
                           {QStringLiteral("docName"), QStringLiteral("王医生")},
                           {QStringLiteral("hosId"), QStringLiteral("1001")},
                           {QStringLiteral("hosName"), QStringLiteral("第一医院")},
                           {QStringLiteral("no"), QStringLiteral("15")},
                           {QStringLiteral("visitDate"), QStringLiteral("2025-12-06")}};
    return push(3, 1765000000000.0, {{QStringLiteral("message"), message}, {QStringLiteral("queuingBean"), bean}});
}

// Medication reminders come without the envelope, just a message and a time, and the time text is
// stored as is, fraction digits included.
QJsonObject medication(const QString &time = QStringLiteral("1765000000000.000000"))
{
    return QJsonObject{{QStringLiteral("message"), QStringLiteral("您的健康小助手提醒您按时服药")},
                       {QStringLiteral("time"), time}};
}

class LocalDBManagerTest : public ::testing::Test
{
protected:
    // Each test starts signed in as P1; m_env supplies the root below which the store file is
    // expected.
    LocalDBManagerTest() { signIn(QStringLiteral("P1")); }

    static void signIn(const QString &psnId) { UserDefaultsUtils::saveValue(psnId, QStringLiteral("psnId")); }
    static void signOut() { UserDefaultsUtils::removeValueWithKey(QStringLiteral("psnId")); }
    static LocalDBManager &store() { return LocalDBManager::sharedManager(); }
    // The path under the environment's Documents folder where the tests expect the store file.
    QString storePath() const { return m_env.root() + QStringLiteral("/Documents/MessageSql.sqlite"); }

    // Counts rows of a table whoever they belong to, straight from the file.
    int allRows(const QString &table, const QString &where = QStringLiteral("1")) const
    {
        SqliteDatabase db(storePath());
        // Returns -1 so that an unopenable file is told apart from an empty table; where is
        // spliced into the SQL as is, so callers pass only fixed conditions.
        if (!db.open(SqliteDatabase::OpenMode::ReadWrite))
            return -1;
        SqliteResultSet rs = db.executeQuery(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
        return rs.next() ? rs.intForColumnIndex(0) : -1;
    }

    TestEnvironment m_env;
};

TEST_F(LocalDBManagerTest, EachMessageLandsInItsTableForTheSignedInPersonUnread)
{
    struct Case
    {
        const char *table;
        Insert insert;
        QJsonObject message;
        List list;
        Count count;
        QVariantMap row;
    };
    // Columns the payload does not fill come back as empty text, not as missing keys.
    const QString empty = QStringLiteral("");
    // Each case inserts one message into an empty table and expects exactly this row back: every
    // value as text, read "0", and psnId of the signed-in person.
    const Case cases[] = {
        {"FeedBack",
         &LocalDBManager::insertFeedBackWithDic,
         feedBack(),
         &LocalDBManager::FeedBack,
         &LocalDBManager::getUnReadNumFromFeedBack,
         {{"psnId", "P1"},
          {"read", "0"},
          {"notificationBody", "已收到您的反馈"},
          {"date", "1765000000000"},
          {"operateTime", "1764990000000"},
          {"userContent", "挂号页面打不开"}}},
        {"RegistrationRemind",
         &LocalDBManager::insertRegistrationRemindWithDic,
         registration(QStringLiteral("O1")),
         &LocalDBManager::RegistrationRemind,
         &LocalDBManager::getUnReadNumFromRegistrationRemind,
         {{"psnId", "P1"},
          {"read", "0"},
          {"orderId", "O1"},
          {"notificationBody", "您明天有预约"},
          {"date", "1765000000000"},
          {"hosName", empty},
          {"deptName", empty},
          {"docName", empty},
          {"appointmentTime", empty}}},
        {"VisitDoc",
         &LocalDBManager::insertVisitDocWithDic,
         visit(QStringLiteral("O2")),
         &LocalDBManager::VisitDoc,
         &LocalDBManager::getUnReadNumFromVisitDoc,
         {{"psnId", "P1"},
          {"read", "0"},
          {"orderId", "O2"},
          {"notificationBody", "请按时就诊"},
          {"date", "1765000000001"},
          {"hosName", empty},
          {"deptName", empty},
          {"docName", empty},
          {"appointmentTime", empty}}},
        {"LineNumber",
         &LocalDBManager::insertLineNumberWithDic,
         queueCall(QStringLiteral("前面还有3人")),
         &LocalDBManager::LineNumber,
         &LocalDBManager::getUnReadNumFromLineNumber,
         {{"psnId", "P1"},
          {"read", "0"},
          {"notificationBody", "前面还有3人"},
          {"date", "1765000000000"},
          {"ampm", "1"},
          {"ampmName", "上午"},
          {"beforeNum", "3"},
          {"curNo", "12"},
          {"deptName", "内科"},
          {"docName", "王医生"},
          {"hosId", "1001"},
          {"hosName", "第一医院"},
          {"no", "15"},
          {"visitDate", "2025-12-06"}}},
        {"MedicationRemind",
         &LocalDBManager::insertMedicationRemindWithDic,
         medication(),
         &LocalDBManager::MedicationRemind,
         &LocalDBManager::getUnReadNumFromMedicationRemind,
         {{"psnId", "P1"},
          {"read", "0"},
          {"notificationBody", "您的健康小助手提醒您按时服药"},
          {"date", "1765000000000.000000"}}},
    };
    for (const Case &c : cases) {
        // Checked before the insert, so a row left over from an earlier case would show here.
        EXPECT_TRUE((store().*c.list)().isEmpty()) << c.table;
        (store().*c.insert)(c.message);
        EXPECT_EQ((store().*c.list)(), QList<QVariantMap>{c.row}) << c.table;
        EXPECT_EQ((store().*c.count)(), QStringLiteral("1")) << c.table;
        // The raw count confirms that exactly one row reached the file, beyond what the filtered
        // list shows.
        EXPECT_EQ(allRows(QString::fromLatin1(c.table)), 1) << c.table;
    }
    // The store file exists at the expected path once messages have been written.
    EXPECT_TRUE(QFileInfo::exists(storePath()));
}

TEST_F(LocalDBManagerTest, UnreadTotalCountsFiveTablesOfThePersonOnly)
{
    store().insertRegistrationRemindWithDic(registration(QStringLiteral("O1")));
    store().insertVisitDocWithDic(visit(QStringLiteral("O1")));
    store().insertLineNumberWithDic(queueCall(QStringLiteral("q")));
    store().insertFeedBackWithDic(feedBack());
    store().insertMedicationRemindWithDic(medication());
    // One unread row in each of the five tables gives the total "5".
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("5"));

    // Filed while nobody is signed in: stored without a person, shown to nobody.
    signOut();
    store().insertFeedBackWithDic(feedBack());
    // While nobody is signed in the total is "0", although the new row is in the file.
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("0"));
    EXPECT_EQ(allRows(QStringLiteral("FeedBack"), QStringLiteral("psnId IS NULL")), 1);

    // Another person sees none of P1's rows, nor the row that has no person.
    signIn(QStringLiteral("P2"));
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("0"));
    EXPECT_TRUE(store().FeedBack().isEmpty());

    signIn(QStringLiteral("P1"));
    // Back as P1 the total is again 5 and FeedBack holds one row, so the feedback without a person
    // is not counted for P1.
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("5"));
    EXPECT_EQ(store().FeedBack().size(), 1);
}

TEST_F(LocalDBManagerTest, UnreadTotalIsTheSumOfTheCategoriesAsRowsAreReadCategoryByCategory)
{
    // A different count in each table, so a table left out or counted twice shows.
    for (int i = 0; i < 2; ++i)
        store().insertRegistrationRemindWithDic(registration(QStringLiteral("R%1").arg(i)));
    for (int i = 0; i < 3; ++i)
        store().insertVisitDocWithDic(visit(QStringLiteral("V%1").arg(i)));
    store().insertLineNumberWithDic(queueCall(QStringLiteral("q")));
    for (int i = 0; i < 4; ++i)
        store().insertFeedBackWithDic(feedBack());
    for (int i = 0; i < 6; ++i)
        store().insertMedicationRemindWithDic(medication());

    // The per-table counters; with the inserts above the expected sum is 2 + 3 + 1 + 4 + 6 = 16.
    const Count categories[] = {&LocalDBManager::getUnReadNumFromRegistrationRemind,
                                &LocalDBManager::getUnReadNumFromVisitDoc, &LocalDBManager::getUnReadNumFromLineNumber,
                                &LocalDBManager::getUnReadNumFromFeedBack,
                                &LocalDBManager::getUnReadNumFromMedicationRemind};
    // Sums the per-table counters; getUnReadNum must agree with this sum at every step below.
    const auto sum = [&] {
        int total = 0;
        for (Count count : categories)
            total += (store().*count)().toInt();
        return total;
    };
    EXPECT_EQ(sum(), 16);
    EXPECT_EQ(store().getUnReadNum(), QString::number(sum()));

    using Mark = void (LocalDBManager::*)();
    const Mark marks[] = {&LocalDBManager::updateRegistrationRemind, &LocalDBManager::updateVisitDoc,
                          &LocalDBManager::updateLineNumber, &LocalDBManager::updateFeedBack,
                          &LocalDBManager::updateMedicationRemind};
    // Marking one table read at a time lowers the total by that table's count, so after the last
    // one both the sum and the total are 0.
    for (Mark mark : marks) {
        (store().*mark)();
        EXPECT_EQ(store().getUnReadNum(), QString::number(sum()));
    }
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("0"));
}

TEST_F(LocalDBManagerTest, AQueueCallReplacesThePreviousOneOfAnyPerson)
{
    // P1's queue call is dropped when P2's arrives: LineNumber keeps one row in the whole file,
    // not one per person.
    store().insertLineNumberWithDic(queueCall(QStringLiteral("first")));
    signIn(QStringLiteral("P2"));
    store().insertLineNumberWithDic(queueCall(QStringLiteral("second")));

    ASSERT_EQ(store().LineNumber().size(), 1);
    EXPECT_EQ(store().LineNumber().first().value(QStringLiteral("notificationBody")), QStringLiteral("second"));
    EXPECT_EQ(allRows(QStringLiteral("LineNumber")), 1);
    signIn(QStringLiteral("P1"));
    // P1 therefore has no queue call left.
    EXPECT_TRUE(store().LineNumber().isEmpty());
}

TEST_F(LocalDBManagerTest, MarkingReadTouchesOnlyThePersonsRows)
{
    struct Case
    {
        const char *table;
        Insert insert;
        QJsonObject message;
        void (LocalDBManager::*update)();
        Count count;
        const char *otherUnreadAfter; // a queue call of P1 replaced P2's
    };
    const Case cases[] = {
        {"FeedBack", &LocalDBManager::insertFeedBackWithDic, feedBack(), &LocalDBManager::updateFeedBack,
         &LocalDBManager::getUnReadNumFromFeedBack, "1"},
        {"MedicationRemind", &LocalDBManager::insertMedicationRemindWithDic, medication(),
         &LocalDBManager::updateMedicationRemind, &LocalDBManager::getUnReadNumFromMedicationRemind, "1"},
        {"LineNumber", &LocalDBManager::insertLineNumberWithDic, queueCall(QStringLiteral("q")),
         &LocalDBManager::updateLineNumber, &LocalDBManager::getUnReadNumFromLineNumber, "0"},
    };
    // Both people get one unread row, P1 marks the table read, and P2's count then shows whether
    // P2's row was left alone.
    for (const Case &c : cases) {
        signIn(QStringLiteral("P2"));
        (store().*c.insert)(c.message);
        signIn(QStringLiteral("P1"));
        (store().*c.insert)(c.message);
        (store().*c.update)();
        EXPECT_EQ((store().*c.count)(), QStringLiteral("0")) << c.table;
        signIn(QStringLiteral("P2"));
        // For LineNumber P2 reads "0" because P1's insert had replaced P2's row, not because
        // marking read reached it.
        EXPECT_EQ((store().*c.count)(), QLatin1String(c.otherUnreadAfter)) << c.table;
    }
}

TEST_F(LocalDBManagerTest, ARegistrationRecordFillsAndMarksReadEveryRowOfItsOrder)
{
    struct Case
    {
        const char *table;
        Insert insert;
        void (LocalDBManager::*update)(const QJsonObject &);
        List list;
        Count count;
    };
    const Case cases[] = {
        {"RegistrationRemind", &LocalDBManager::insertRegistrationRemindWithDic,
         &LocalDBManager::updateRegistrationRemindWithDic, &LocalDBManager::RegistrationRemind,
         &LocalDBManager::getUnReadNumFromRegistrationRemind},
        {"VisitDoc", &LocalDBManager::insertVisitDocWithDic, &LocalDBManager::updateVisitDocWithDic,
         &LocalDBManager::VisitDoc, &LocalDBManager::getUnReadNumFromVisitDoc},
    };
    // The record's appointmentDate and appointmentTime are expected back joined as one text, the
    // date rewritten with slashes and a space before the time.
    const QJsonObject record{{QStringLiteral("orderId"), QStringLiteral("O1")},
                             {QStringLiteral("hosName"), QStringLiteral("第一医院")},
                             {QStringLiteral("deptName"), QStringLiteral("内科")},
                             {QStringLiteral("docName"), QStringLiteral("王医生")},
                             {QStringLiteral("appointmentDate"), QStringLiteral("20160501")},
                             {QStringLiteral("appointmentTime"), QStringLiteral("08:00-09:00")}};
    // P2 and P1 both hold O1, and P1 also holds O2; P1's O1 gets the later date, so it comes first
    // in the list.
    for (const Case &c : cases) {
        signIn(QStringLiteral("P2"));
        (store().*c.insert)(registration(QStringLiteral("O1")));
        signIn(QStringLiteral("P1"));
        (store().*c.insert)(registration(QStringLiteral("O1"), 1765000000002.0));
        (store().*c.insert)(registration(QStringLiteral("O2"), 1765000000001.0));
        (store().*c.update)(record);

        const QList<QVariantMap> rows = (store().*c.list)();
        ASSERT_EQ(rows.size(), 2) << c.table;
        // Only rows of the record's order are filled and marked read; O2 keeps read "0" and an
        // empty hosName.
        EXPECT_EQ(rows[0].value(QStringLiteral("orderId")), QStringLiteral("O1")) << c.table;
        EXPECT_EQ(rows[0].value(QStringLiteral("appointmentTime")), QStringLiteral("2016/05/01 08:00-09:00"))
            << c.table;
        EXPECT_EQ(rows[0].value(QStringLiteral("hosName")), QStringLiteral("第一医院")) << c.table;
        EXPECT_EQ(rows[0].value(QStringLiteral("docName")), QStringLiteral("王医生")) << c.table;
        EXPECT_EQ(rows[0].value(QStringLiteral("read")), QStringLiteral("1")) << c.table;
        EXPECT_EQ(rows[1].value(QStringLiteral("read")), QStringLiteral("0")) << c.table;
        EXPECT_EQ(rows[1].value(QStringLiteral("hosName")), QStringLiteral("")) << c.table;
        signIn(QStringLiteral("P2"));
        EXPECT_EQ((store().*c.count)(), QStringLiteral("0")) << c.table; // the order's row of P2 too
    }
}

TEST_F(LocalDBManagerTest, AnUnreadableAppointmentDateLeavesTheDayEmpty)
{
    store().insertRegistrationRemindWithDic(registration(QStringLiteral("O1")));
    store().updateRegistrationRemindWithDic({{QStringLiteral("orderId"), QStringLiteral("O1")},
                                             {QStringLiteral("appointmentTime"), QStringLiteral("08:00")}});
    // Without an appointmentDate the day part is empty and the joining space remains, giving "
    // 08:00".
    EXPECT_EQ(store().RegistrationRemind().first().value(QStringLiteral("appointmentTime")), QStringLiteral(" 08:00"));
}

TEST_F(LocalDBManagerTest, RowsComeNewestFirstByTheirDateDigits)
{
    // Inserted out of order; all three dates have the same length, so text order and numeric order
    // agree and the expected list is newest first either way.
    for (const char *time : {"1462060800000.000000", "1462060900000.000000", "1462060700000.000000"})
        store().insertMedicationRemindWithDic(medication(QLatin1String(time)));
    QStringList dates;
    for (const QVariantMap &row : store().MedicationRemind())
        dates.append(row.value(QStringLiteral("date")).toString());
    EXPECT_EQ(dates, (QStringList{"1462060900000.000000", "1462060800000.000000", "1462060700000.000000"}));
}

// An order id or time the push carries as a long JSON number is stored digit for digit.
TEST_F(LocalDBManagerTest, LongNumbersInAPayloadAreStoredWhole)
{
    // Both values go in as qint64; 20261205000000123 lies above 2^53 and has no exact double, so
    // only an integer path keeps its digits.
    QJsonObject message = registration(QString(), qint64(1765000000000123));
    QJsonObject data = message.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("orderId"), qint64(20261205000000123));
    message.insert(QStringLiteral("data"), data);
    store().insertRegistrationRemindWithDic(message);
    const QVariantMap row = store().RegistrationRemind().value(0);
    EXPECT_EQ(row.value(QStringLiteral("orderId")).toString(), QStringLiteral("20261205000000123"));
    EXPECT_EQ(row.value(QStringLiteral("date")).toString(), QStringLiteral("1765000000000123"));
}

TEST_F(LocalDBManagerTest, TextsWithQuotesAndSemicolonsAreStoredVerbatim)
{
    // Quotes, a statement separator and a comment marker must come back unchanged, with FeedBack
    // still readable afterwards.
    const QString hostile = QStringLiteral("x'); DROP TABLE FeedBack; --\"");
    store().insertFeedBackWithDic(feedBack(hostile));
    ASSERT_EQ(store().FeedBack().size(), 1);
    EXPECT_EQ(store().FeedBack().first().value(QStringLiteral("notificationBody")), hostile);

    // A person id that reads like SQL matches nobody else's rows.
    signIn(QStringLiteral("P1' OR '1'='1"));
    EXPECT_TRUE(store().FeedBack().isEmpty());
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("0"));
    // The row is still in the file; only the filtered reads return nothing for this person id.
    EXPECT_EQ(allRows(QStringLiteral("FeedBack")), 1);
}

TEST_F(LocalDBManagerTest, MissingPayloadKeysReadAsEmptyText)
{
    // A null time and an empty data object: the columns are written as SQL NULL, as the raw count
    // below shows, yet read back as empty text.
    store().insertRegistrationRemindWithDic(push(1, QJsonValue(), {}));
    const QList<QVariantMap> rows = store().RegistrationRemind();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("orderId")), QStringLiteral(""));
    EXPECT_EQ(rows.first().value(QStringLiteral("date")), QStringLiteral(""));
    EXPECT_EQ(allRows(QStringLiteral("RegistrationRemind"), QStringLiteral("orderId IS NULL AND date IS NULL")), 1);
}

TEST_F(LocalDBManagerTest, AStoreThatCannotBeOpenedDoesNothing)
{
    // Documents is a plain file: the store can be neither made nor opened.
    QFile blocker(m_env.root() + QStringLiteral("/Documents"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Inserting, replacing a queue call and marking read all return without effect; the reads then
    // give an empty list and "0".
    store().insertFeedBackWithDic(feedBack());
    store().insertLineNumberWithDic(queueCall(QStringLiteral("q")));
    store().updateFeedBack();
    EXPECT_TRUE(store().FeedBack().isEmpty());
    EXPECT_EQ(store().getUnReadNumFromFeedBack(), QStringLiteral("0"));
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("0"));
}

TEST_F(LocalDBManagerTest, AVanishedStoreIsNotReplacedByAnEmptyFile)
{
    store().insertFeedBackWithDic(feedBack());
    // The first insert made the file. After the file is deleted, a later insert leaves it absent
    // and the total falls to "0".
    ASSERT_TRUE(QFile::remove(storePath()));
    store().insertFeedBackWithDic(feedBack());
    EXPECT_FALSE(QFileInfo::exists(storePath()));
    EXPECT_EQ(store().getUnReadNum(), QStringLiteral("0"));
}

TEST_F(LocalDBManagerTest, AnExistingStoreIsKept)
{
    // A file already built from the same schema, holding one VisitDoc row of P1, is opened as is
    // rather than rebuilt, and databasePath points at it.
    ASSERT_TRUE(SqliteDatabase::createFromSchema(storePath(), StoreSchema::messageStore()));
    {
        SqliteDatabase db(storePath());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("INSERT INTO VisitDoc (psnId, read, date) VALUES (?, ?, ?)"),
                                     {QStringLiteral("P1"), QStringLiteral("0"), QStringLiteral("1")}));
    }
    EXPECT_EQ(store().VisitDoc().size(), 1);
    EXPECT_EQ(store().databasePath(), storePath());
}

} // namespace
