/*
 * Exercises MedicineLocalDBManager, the shared store of medication reminders and their history,
 * kept in a SQLite file under Library/DB. reminder builds a model with fixed details and up to
 * three reminder times, and ids reduces result lists to medication ids for compact comparison. The
 * fixture signs in P1, and each call uses the person signed in at that moment, except the switch
 * update that is handed a person id. The tests cover insert and read-back, repeated ids,
 * per-person isolation, time updates by index, time lists, history rows and pages, lookups by id,
 * and a missing or existing store file.
 */
#include "core/UserDefaultsUtils.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "messages/stores/StoreSchema.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/foundation/Clock.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The second and third times default to null QStrings; after a trip through the store they come
// back as empty text.
MedicationReminderModel reminder(const QString &id, const QString &first, const QString &second = QString(),
                                 const QString &third = QString())
{
    MedicationReminderModel model;
    model.setMedicationId(id);
    model.setMedicationName(QStringLiteral("阿莫西林") + id);
    model.setMedicationOfficeName(QStringLiteral("内科"));
    model.setMedicationStyleUsed(QStringLiteral("口服"));
    model.setMedicationUsageFrequency(0.5);
    model.setMedicationAmountUsed(QStringLiteral("2片"));
    model.setMedicationUseDuration(7);
    model.setMedicationUseStartDate(QStringLiteral("2025/12/06"));
    model.setMedicationRemark(QStringLiteral("饭后"));
    model.setReminderTimeFirst(first);
    model.setReminderTimeSecond(second);
    model.setReminderTimeThird(third);
    return model;
}

QStringList ids(const QList<MedicationReminderModel> &models)
{
    QStringList result;
    for (const auto &m : models)
        result.append(m.medicationId());
    return result;
}

class MedicineLocalDBManagerTest : public ::testing::Test
{
protected:
    MedicineLocalDBManagerTest() { signIn(QStringLiteral("P1")); }

    static void signIn(const QString &psnId) { UserDefaultsUtils::saveValue(psnId, QStringLiteral("psnId")); }
    static MedicineLocalDBManager &store() { return MedicineLocalDBManager::shareManager(); }
    // Where the tests expect the store file below the environment root.
    QString storePath() const { return m_env.root() + QStringLiteral("/Library/DB/temp.db"); }

    TestEnvironment m_env;
};

TEST_F(MedicineLocalDBManagerTest, StoresRemindersAndReadsThemBackWithTheirSwitchOn)
{
    MedicationReminderModel twoTimes = reminder(QStringLiteral("12"), QStringLiteral("08:00"), QStringLiteral("18:00"));
    // The insert reports success, and the file exists afterwards.
    ASSERT_TRUE(store().insertMedicationReminderInfo({twoTimes}));
    EXPECT_TRUE(QFileInfo::exists(storePath()));

    const QList<MedicationReminderModel> stored = store().queryMedicationReminderInfoList();
    ASSERT_EQ(stored.size(), 1);
    // The read-back equals the input except for what the store fills in: the switch on, and the
    // unset hospital name and third time as empty text.
    MedicationReminderModel expected = twoTimes;
    expected.setIsOpenReminder(true); // a new reminder starts switched on
    expected.setMedicationHospitalName(QStringLiteral(""));
    expected.setReminderTimeThird(QStringLiteral(""));
    EXPECT_EQ(stored.first(), expected);
    EXPECT_FALSE(stored.first().reminderTimeThird().isNull()); // written as empty text, not as no value
}

TEST_F(MedicineLocalDBManagerTest, OnlyNewIdsBecomeRows)
{
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"))}));
    MedicationReminderModel changed = reminder(QStringLiteral("12"), QStringLiteral("09:00"));
    changed.setMedicationName(QStringLiteral("新名字"));
    // The same list again, a changed one, and a new id given twice in one call.
    ASSERT_TRUE(store().insertMedicationReminderInfo({changed, reminder(QStringLiteral("15"), QStringLiteral("12:00")),
                                                      reminder(QStringLiteral("15"), QStringLiteral("12:00"))}));
    // The stored 12 keeps its old name and time, so an existing id is skipped, not updated; the
    // new 15 given twice lands twice, so repeats within one call are not filtered.
    const QList<MedicationReminderModel> stored = store().queryMedicationReminderInfoList();
    EXPECT_EQ(ids(stored), (QStringList{"12", "15", "15"}));
    EXPECT_EQ(stored.first().medicationName(), QStringLiteral("阿莫西林12"));
    EXPECT_EQ(stored.first().reminderTimeFirst(), QStringLiteral("08:00"));
}

TEST_F(MedicineLocalDBManagerTest, EachPersonSeesAndChangesOnlyTheirOwnReminders)
{
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"))}));
    // Switching off, and moving the first time (index 0) to 07:30, both change only P1's row.
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("12")));
    ASSERT_TRUE(store().updateMedicationReminderTime(QStringLiteral("12"), QStringLiteral("07:30"), 0));

    signIn(QStringLiteral("P2"));
    EXPECT_TRUE(store().queryMedicationReminderInfoList().isEmpty());
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"))}));
    // deleteMedicationReminderInfo takes no id and clears the signed-in person's reminders, here
    // P2's.
    ASSERT_TRUE(store().deleteMedicationReminderInfo());
    EXPECT_TRUE(store().queryMedicationReminderInfoList().isEmpty());

    signIn(QStringLiteral("P1"));
    // P1's row survives P2's delete with both changes intact.
    const QList<MedicationReminderModel> stored = store().queryMedicationReminderInfoList();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_FALSE(stored.first().isOpenReminder());
    EXPECT_EQ(stored.first().reminderTimeFirst(), QStringLiteral("07:30"));
}

// The form a pool thread uses: the person comes with the call, not from the settings.
TEST_F(MedicineLocalDBManagerTest, ASwitchToldThePersonChangesTheirReminderWhoeverIsSignedIn)
{
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"))}));
    signIn(QStringLiteral("P2"));
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"))}));

    // The third argument names the person, so P1's row is switched off even though P2 is signed
    // in.
    ASSERT_TRUE(store().updateMedicationIsOpenReminder(false, QStringLiteral("12"), QStringLiteral("P1")));
    ASSERT_EQ(store().queryMedicationReminderInfoList().size(), 1);
    EXPECT_TRUE(store().queryMedicationReminderInfoList().first().isOpenReminder()) << "the signed-in one's stays";
    signIn(QStringLiteral("P1"));
    ASSERT_EQ(store().queryMedicationReminderInfoList().size(), 1);
    EXPECT_FALSE(store().queryMedicationReminderInfoList().first().isOpenReminder());
}

TEST_F(MedicineLocalDBManagerTest, UpdatesTheReminderTimeChosenByIndex)
{
    struct Case
    {
        int index;
        bool ok;
        QStringList times; // first, second, third afterwards
    };
    // Index 0, 1 and 2 pick the first, second and third time; 3 and -1 return false and leave all
    // three times as inserted.
    const Case cases[] = {
        {0, true, {"06:00", "12:00", "18:00"}},   {1, true, {"08:00", "06:00", "18:00"}},
        {2, true, {"08:00", "12:00", "06:00"}},   {3, false, {"08:00", "12:00", "18:00"}},
        {-1, false, {"08:00", "12:00", "18:00"}},
    };
    for (const Case &c : cases) {
        // Reset in each case so every case starts from 08:00, 12:00 and 18:00.
        ASSERT_TRUE(store().deleteMedicationReminderInfo());
        ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"),
                                                                   QStringLiteral("12:00"), QStringLiteral("18:00"))}));
        EXPECT_EQ(store().updateMedicationReminderTime(QStringLiteral("12"), QStringLiteral("06:00"), c.index), c.ok)
            << c.index;
        const MedicationReminderModel m = store().queryMedicationReminderInfoList().value(0);
        EXPECT_EQ((QStringList{m.reminderTimeFirst(), m.reminderTimeSecond(), m.reminderTimeThird()}), c.times)
            << c.index;
    }
}

TEST_F(MedicineLocalDBManagerTest, TimeListTakesDistinctTimesColumnByColumn)
{
    // P1 gets two reminders that share 08:00 and have empty third times; P2 then gets one with
    // only a first time.
    ASSERT_TRUE(store().insertMedicationReminderInfo(
        {reminder(QStringLiteral("1"), QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("")),
         reminder(QStringLiteral("2"), QStringLiteral("08:00"), QStringLiteral("18:00"), QStringLiteral(""))}));
    signIn(QStringLiteral("P2"));
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("3"), QStringLiteral("12:00"))}));

    // P2's null second and third times were stored as empty text, so the empty string appears once
    // among P2's distinct times.
    EXPECT_EQ(store().queryMedicationReminderTimeList(), (QStringList{"12:00", ""}));
    signIn(QStringLiteral("P1"));
    // Distinct times are taken column by column: 08:00 from the first, 12:00 and 18:00 from the
    // second, then the empty third time.
    EXPECT_EQ(store().queryMedicationReminderTimeList(), (QStringList{"08:00", "12:00", "18:00", ""}));
    // 12:00 appears only in reminder 1's second column for P1; P2's reminder 3, whose first time
    // is 12:00, is left out.
    EXPECT_EQ(ids(store().queryShouldReminderMedication(QStringLiteral("12:00"))), QStringList{"1"});
    EXPECT_EQ(ids(store().queryShouldReminderMedication(QStringLiteral("08:00"))), (QStringList{"1", "2"}));
    // A time that reads like SQL matches no row.
    EXPECT_TRUE(store().queryShouldReminderMedication(QStringLiteral("12:00' OR '1'='1")).isEmpty());
}

TEST_F(MedicineLocalDBManagerTest, HistoryRecordsTheIdsAndTheMomentOfRecording)
{
    struct Case
    {
        const char *label;
        QJsonArray ids;
        const char *stored;
    };
    const Case cases[] = {
        {"numbers and texts", QJsonArray{12, QStringLiteral("15")}, "12,15"},
        {"one id", QJsonArray{QStringLiteral("7")}, "7"},
        {"no ids", QJsonArray{}, ""},
    };
    // A fixed clock makes the recorded moment known; it is written in yyyy/MM/dd HH:mm:ss form.
    Clock::setFixedMSecs(QDateTime(QDate(2016, 5, 1), QTime(8, 0, 3)).toMSecsSinceEpoch()); // device time
    for (const Case &c : cases) {
        // Ids are joined with commas whether they arrive as numbers or as texts; an empty array
        // stores empty text.
        EXPECT_TRUE(store().insertMedicationReminderHistory(c.ids)) << c.label;
        SqliteDatabase db(storePath());
        ASSERT_TRUE(db.open(SqliteDatabase::OpenMode::ReadWrite));
        // The newest history row is the one with the highest history id.
        SqliteResultSet rs = db.executeQuery(QStringLiteral("SELECT * FROM tbMedicationReminderHistory "
                                                            "ORDER BY medicationReminderHistoryId DESC LIMIT 1"));
        ASSERT_TRUE(rs.next()) << c.label;
        EXPECT_EQ(rs.stringForColumn(QStringLiteral("medicationIds")), QLatin1String(c.stored)) << c.label;
        EXPECT_EQ(rs.stringForColumn(QStringLiteral("medicationReminderTime")), QStringLiteral("2016/05/01 08:00:03"));
        EXPECT_EQ(rs.stringForColumn(QStringLiteral("psnId")), QStringLiteral("P1"));
    }
}

TEST_F(MedicineLocalDBManagerTest, HistoryPagesComeNewestFirstWithTheirReminders)
{
    ASSERT_TRUE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00")),
                                                      reminder(QStringLiteral("15"), QStringLiteral("08:00"))}));
    // Each history row is recorded one second after the previous one, so the times differ.
    const qint64 start = Clock::nowMSecs();
    for (const QJsonArray &idsOfRow : {QJsonArray{12}, QJsonArray{12, 15}, QJsonArray{15, 99}}) {
        ASSERT_TRUE(store().insertMedicationReminderHistory(idsOfRow));
        Clock::advanceMSecs(1000);
    }
    signIn(QStringLiteral("P2"));
    ASSERT_TRUE(store().insertMedicationReminderHistory({12}));
    signIn(QStringLiteral("P1"));

    // Page 0 of size 2 holds the two newest of P1's three rows; P2's row is not counted.
    const auto firstPage = store().queryMedicationReminderHistory(0, 2);
    ASSERT_EQ(firstPage.size(), 2);
    EXPECT_EQ(ids(firstPage[0]), (QStringList{"15", QString()})); // an unknown id gives an empty model
    EXPECT_EQ(ids(firstPage[1]), (QStringList{"12", "15"}));
    // Page 1 of size 2 skips two rows and holds only the oldest row, [12].
    const auto secondPage = store().queryMedicationReminderHistory(1, 2);
    ASSERT_EQ(secondPage.size(), 1);
    EXPECT_EQ(ids(secondPage[0]), QStringList{"12"});

    const auto format = [](qint64 msecs) {
        return QDateTime::fromMSecsSinceEpoch(msecs).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    };
    // The times come newest first, one for each of P1's history rows.
    EXPECT_EQ(store().queryMedicationReminderHistoryTime(),
              (QStringList{format(start + 2000), format(start + 1000), format(start)}));
}

TEST_F(MedicineLocalDBManagerTest, LookingUpOneReminderBindsTheIdAndTakesTheLastMatch)
{
    MedicationReminderModel first = reminder(QStringLiteral("12"), QStringLiteral("08:00"));
    MedicationReminderModel second = first;
    second.setMedicationName(QStringLiteral("second"));
    // Both models share id 12, so two rows are stored; the lookup returns the one named second.
    ASSERT_TRUE(store().insertMedicationReminderInfo({first, second}));

    EXPECT_EQ(store().queryMedicationReminderInfo(QStringLiteral("12"))->medicationName(), QStringLiteral("second"));
    // An id that reads like SQL finds nothing, yet the result is a default model rather than
    // std::nullopt, and both rows remain.
    const auto none = store().queryMedicationReminderInfo(QStringLiteral("12 or 1=1; DROP TABLE tbMedicationReminder"));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(*none, MedicationReminderModel());
    EXPECT_EQ(store().queryMedicationReminderInfoList().size(), 2);
}

TEST_F(MedicineLocalDBManagerTest, WithoutAStoreFileQueriesAreEmptyAndChangesFail)
{
    // "DB" is a plain file: no folder, no store; an empty stand-in answers.
    QDir().mkpath(m_env.root() + QStringLiteral("/Library"));
    QFile blocker(m_env.root() + QStringLiteral("/Library/DB"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Every change returns false, every query returns an empty list, and databasePath is empty
    // text.
    EXPECT_FALSE(store().insertMedicationReminderHistory({12}));
    EXPECT_FALSE(store().insertMedicationReminderInfo({reminder(QStringLiteral("12"), QStringLiteral("08:00"))}));
    EXPECT_FALSE(store().updateMedicationIsOpenReminder(true, QStringLiteral("12")));
    EXPECT_TRUE(store().queryMedicationReminderInfoList().isEmpty());
    EXPECT_TRUE(store().queryMedicationReminderTimeList().isEmpty());
    EXPECT_TRUE(store().queryMedicationReminderHistory(0, 10).isEmpty());
    EXPECT_TRUE(store().databasePath().isEmpty());
}

TEST_F(MedicineLocalDBManagerTest, AnExistingStoreIsKept)
{
    // A file already built from the medication schema, holding one row for P1, is opened as is and
    // its row read back.
    ASSERT_TRUE(SqliteDatabase::createFromSchema(storePath(), StoreSchema::medicationStore()));
    {
        SqliteDatabase db(storePath());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(
            db.executeUpdate(QStringLiteral("INSERT INTO tbMedicationReminder (medicationId, psnId) VALUES (?, ?)"),
                             {QStringLiteral("12"), QStringLiteral("P1")}));
    }
    EXPECT_EQ(ids(store().queryMedicationReminderInfoList()), QStringList{"12"});
    EXPECT_EQ(store().databasePath(), storePath());
}

} // namespace
