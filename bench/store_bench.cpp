// The two local stores on their own statements, beside the same statements
// through the sqlite3 C API. Both sides keep the stores' contract: the file is
// opened and closed around each operation, each write is one transaction.
// Runs on disk (beside the program) and on a memory file system (/dev/shm),
// where the file system's own cost is gone; the ratios are printed last.
#include "core/UserDefaultsUtils.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "messages/stores/StoreSchema.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/foundation/AppDirectories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kMessages = 200; // a busy day of pushes
constexpr int kReminders = 30;
const char *const kPerson = "1024";

// Takes the values by copy, so sorting leaves the caller's vector as it was. For an even count it
// returns the upper of the two middle values. The vector must not be empty; runRounds always
// passes nine values, so this returns the fifth smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Uses steady_clock, which a change of wall-clock time cannot move, and returns milliseconds as a
// double so times below one millisecond still show.
double elapsedMs(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each message gets its own number in its text, so no two rows carry the same body.
QString body(int i)
{
    return QStringLiteral("您的就诊反馈第%1条已处理，请查看").arg(i);
}

// ---- the stores

void storeMessages()
{
    // The round's files are new, so the only rows are these inserts. A count other than kMessages
    // therefore aborts the whole bench instead of skewing the time.
    LocalDBManager &store = LocalDBManager::sharedManager();
    for (int i = 0; i < kMessages; ++i)
        store.insertFeedBackWithDic(QJsonObject{
            {"messageType", "3"},
            {"time", double(1765584000000LL + i * 60000LL)},
            {"data", QJsonObject{{"content", body(i)}, {"operateTime", "2026/12/13 10:00"}, {"userContent", "挂号"}}}});
    // The size check needs the listing to return every row of the person saved in runRounds.
    if (store.FeedBack().size() != kMessages)
        std::abort();
    // After this call the unread count must come back as the string "0", the same end state the C
    // API side checks with count(*).
    store.updateFeedBack();
    if (store.getUnReadNumFromFeedBack() != QStringLiteral("0"))
        std::abort();
}

// Only the id varies, from 5000 + i. bareReminders rebuilds these same models, and both sides'
// updates compute 5000 + i again, so the three must stay in step.
MedicationReminderModel reminder(int i)
{
    MedicationReminderModel model;
    model.setMedicationId(QString::number(5000 + i));
    model.setMedicationName(QStringLiteral("阿莫西林胶囊"));
    model.setMedicationHospitalName(QStringLiteral("市第一人民医院"));
    model.setMedicationOfficeName(QStringLiteral("呼吸内科"));
    model.setMedicationStyleUsed(QStringLiteral("口服"));
    model.setMedicationUsageFrequency(3);
    model.setMedicationAmountUsed(QStringLiteral("0.5g"));
    model.setMedicationUseDuration(7);
    model.setMedicationUseStartDate(QStringLiteral("2026/12/13"));
    model.setMedicationRemark(QStringLiteral("饭后"));
    model.setReminderTimeFirst(QStringLiteral("08:00"));
    model.setReminderTimeSecond(QStringLiteral("12:00"));
    model.setReminderTimeThird(QStringLiteral("18:00"));
    return model;
}

void storeReminders()
{
    MedicineLocalDBManager &store = MedicineLocalDBManager::shareManager();
    QList<MedicationReminderModel> reminders;
    for (int i = 0; i < kReminders; ++i)
        reminders.append(reminder(i));
    if (!store.insertMedicationReminderInfo(reminders))
        std::abort();
    if (store.queryMedicationReminderInfoList().size() != kReminders)
        std::abort();
    // The third argument i % 3 picks which of the three reminder times is set. It matches
    // statements[i % 3] on the C API side: for example, i = 4 gives 1, the second time of id 5004.
    for (int i = 0; i < kReminders; ++i)
        if (!store.updateMedicationReminderTime(QString::number(5000 + i), QStringLiteral("09:30"), i % 3))
            std::abort();
}

// ---- the same statements through the C API

struct Db
{
    // Opens the file read-write without SQLITE_OPEN_CREATE, so the file must already exist;
    // runRounds makes it from the schema before timing. The busy timeout makes a locked file wait
    // up to 5000 ms instead of failing at once with SQLITE_BUSY.
    sqlite3 *db = nullptr;
    explicit Db(const QByteArray &path)
    {
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_busy_timeout(db, 5000);
    }
    // Callers finalize every statement before a Db leaves scope, so the connection closes here
    // rather than being deferred.
    ~Db() { sqlite3_close_v2(db); }
    // A length of -1 reads the SQL up to its terminating NUL. Any prepare error, such as a table
    // the schema lacks, aborts.
    sqlite3_stmt *prepare(const char *sql) const
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            std::abort();
        return stmt;
    }
    void exec(const char *sql) const
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
    }
};

// The UTF-8 bytes live only until this function returns, so SQLITE_TRANSIENT makes sqlite take its
// own copy. The byte length is passed so the text need not end in NUL.
void text(sqlite3_stmt *stmt, int at, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(stmt, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Only for statements that return no rows: a step that gives a row or an error aborts.
void finish(sqlite3_stmt *stmt)
{
    if (sqlite3_step(stmt) != SQLITE_DONE)
        std::abort();
    sqlite3_finalize(stmt);
}

// One connection per insert keeps the stores' contract. Each INSERT runs in autocommit, so each is
// its own transaction, as the store's inserts are.
void bareMessages(const QByteArray &path)
{
    for (int i = 0; i < kMessages; ++i) {
        Db db(path);
        sqlite3_stmt *stmt =
            db.prepare("INSERT INTO FeedBack (psnId,read, notificationBody,date,operateTime,userContent) "
                       "VALUES (?,?,?,?,?,?)");
        // SQLITE_STATIC is enough here because kPerson and the literals have static storage.
        sqlite3_bind_text(stmt, 1, kPerson, -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, "0", -1, SQLITE_STATIC);
        text(stmt, 3, body(i));
        // The date is bound as an integer: a timestamp in milliseconds, one minute apart per
        // message.
        sqlite3_bind_int64(stmt, 4, 1765584000000LL + i * 60000LL);
        text(stmt, 5, QStringLiteral("2026/12/13 10:00"));
        text(stmt, 6, QStringLiteral("挂号"));
        finish(stmt);
    }
    {
        Db db(path);
        sqlite3_stmt *stmt = db.prepare("select * from FeedBack where psnId=? order by date desc");
        sqlite3_bind_text(stmt, 1, kPerson, -1, SQLITE_STATIC);
        QList<QVariantMap> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QVariantMap row;
            // Every column is read as text, with NULL read as an empty string, so the listing
            // costs about what a generic row-to-map read would.
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                row.insert(QString::fromUtf8(sqlite3_column_name(stmt, c)),
                           value ? QString::fromUtf8(value, sqlite3_column_bytes(stmt, c)) : QStringLiteral(""));
            }
            rows.append(row);
        }
        sqlite3_finalize(stmt);
        if (rows.size() != kMessages)
            std::abort();
    }
    {
        Db db(path);
        // A single statement marks every row of the person read, rather than one update per
        // message.
        sqlite3_stmt *stmt = db.prepare("update FeedBack set read=? where psnId=?");
        sqlite3_bind_text(stmt, 1, "1", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, kPerson, -1, SQLITE_STATIC);
        finish(stmt);
    }
    {
        Db db(path);
        // The unread count must be zero, the same condition storeMessages checks through the
        // store.
        sqlite3_stmt *stmt = db.prepare("select count(*) from FeedBack where read='0' and psnId=?");
        sqlite3_bind_text(stmt, 1, kPerson, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) != SQLITE_ROW || sqlite3_column_int(stmt, 0) != 0)
            std::abort();
        sqlite3_finalize(stmt);
    }
}

// The whole batch is one transaction. Ids already stored for the person are read first and
// skipped, so a repeat call adds nothing. On a round's new file none are stored, and all
// kReminders are inserted.
void bareReminders(const QByteArray &path)
{
    {
        Db db(path);
        db.exec("BEGIN");
        sqlite3_stmt *ids = db.prepare("SELECT medicationId FROM tbMedicationReminder where psnId=?");
        sqlite3_bind_text(ids, 1, kPerson, -1, SQLITE_STATIC);
        QSet<QString> stored;
        while (sqlite3_step(ids) == SQLITE_ROW)
            stored.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(ids, 0))));
        sqlite3_finalize(ids);
        for (int i = 0; i < kReminders; ++i) {
            const MedicationReminderModel m = reminder(i);
            if (stored.contains(m.medicationId()))
                continue;
            sqlite3_stmt *stmt = db.prepare(
                "INSERT INTO tbMedicationReminder (medicationId, medicationName, medicationHospitalName, "
                "medicationOfficeName, medicationUsageFrequency, medicationStyleUsed, medicationAmountUsed, "
                "medicationUseDuration, medicationUseStartDate, medicationRemark, reminderTimeFirst, "
                "reminderTimeSecond, reminderTimeThird, psnId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            text(stmt, 1, m.medicationId());
            text(stmt, 2, m.medicationName());
            text(stmt, 3, m.medicationHospitalName());
            text(stmt, 4, m.medicationOfficeName());
            // The usage frequency is bound as a double and the duration as an int, the types the
            // model's getters are read into.
            sqlite3_bind_double(stmt, 5, m.medicationUsageFrequency());
            text(stmt, 6, m.medicationStyleUsed());
            text(stmt, 7, m.medicationAmountUsed());
            sqlite3_bind_int(stmt, 8, m.medicationUseDuration());
            text(stmt, 9, m.medicationUseStartDate());
            text(stmt, 10, m.medicationRemark());
            text(stmt, 11, m.reminderTimeFirst());
            text(stmt, 12, m.reminderTimeSecond());
            text(stmt, 13, m.reminderTimeThird());
            sqlite3_bind_text(stmt, 14, kPerson, -1, SQLITE_STATIC);
            finish(stmt);
        }
        db.exec("COMMIT");
    }
    {
        Db db(path);
        // SELECT * returns columns in the table's order from StoreSchema::medicationStore(), not
        // in the INSERT's order. The indices below, such as 4 for frequency and 10 for the
        // open-reminder flag, depend on that order, so they shift if the schema's columns move.
        sqlite3_stmt *stmt = db.prepare("SELECT *FROM tbMedicationReminder where psnId=?");
        sqlite3_bind_text(stmt, 1, kPerson, -1, SQLITE_STATIC);
        QList<MedicationReminderModel> models;
        const auto column = [stmt](int c) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                     sqlite3_column_bytes(stmt, c));
        };
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            MedicationReminderModel m;
            m.setMedicationId(column(0));
            m.setMedicationName(column(1));
            m.setMedicationHospitalName(column(2));
            m.setMedicationOfficeName(column(3));
            m.setMedicationUsageFrequency(sqlite3_column_double(stmt, 4));
            m.setMedicationStyleUsed(column(5));
            m.setMedicationAmountUsed(column(6));
            m.setMedicationUseDuration(sqlite3_column_int(stmt, 7));
            m.setMedicationUseStartDate(column(8));
            m.setMedicationRemark(column(9));
            m.setIsOpenReminder(sqlite3_column_int(stmt, 10) != 0);
            m.setReminderTimeFirst(column(11));
            m.setReminderTimeSecond(column(12));
            m.setReminderTimeThird(column(13));
            models.append(m);
        }
        sqlite3_finalize(stmt);
        if (models.size() != kReminders)
            std::abort();
    }
    // Indexed by i % 3, the same choice of reminder time that storeMessages' counterpart passes to
    // updateMedicationReminderTime.
    static const char *const statements[] = {
        "UPDATE tbMedicationReminder SET reminderTimeFirst=? WHERE medicationId=? and psnId=?",
        "UPDATE tbMedicationReminder SET reminderTimeSecond=? WHERE medicationId=? and psnId=?",
        "UPDATE tbMedicationReminder SET reminderTimeThird=? WHERE medicationId=? and psnId=?",
    };
    // One connection and one autocommit transaction per update, as the store does per call.
    for (int i = 0; i < kReminders; ++i) {
        Db db(path);
        sqlite3_stmt *stmt = db.prepare(statements[i % 3]);
        sqlite3_bind_text(stmt, 1, "09:30", -1, SQLITE_STATIC);
        text(stmt, 2, QString::number(5000 + i));
        sqlite3_bind_text(stmt, 3, kPerson, -1, SQLITE_STATIC);
        finish(stmt);
    }
}

// Medians in milliseconds of the timed work on each side, and the number of rounds behind them.
struct Result
{
    double store = 0;
    double bare = 0;
    int rounds = 0;
};

// Side by side, each round on new files under base, so both see the same machine.
Result runRounds(const QString &base)
{
    std::vector<double> stores;
    std::vector<double> bares;
    // Nine rounds, each on its own directory, so no round finds the rows of an earlier one and the
    // size checks hold.
    for (int round = 0; round < 9; ++round) {
        const QString dir = base + QStringLiteral("/round%1").arg(round);
        // Points the stores at this round's directory before their files are touched, and saves
        // kPerson as the psnId user default there.
        AppDirectories::setDataRootOverride(dir + QStringLiteral("/store"));
        UserDefaultsUtils::saveValue(QString::fromLatin1(kPerson), QStringLiteral("psnId"));
        // The stores make their files on first use: not part of what is measured.
        (void)LocalDBManager::sharedManager().databasePath();
        (void)MedicineLocalDBManager::shareManager().databasePath();
        stores.push_back(elapsedMs([] {
            storeMessages();
            storeReminders();
        }));

        // The C API side's files are made from the same schemas outside the timed part, so neither
        // side pays for creating files.
        QDir().mkpath(dir + QStringLiteral("/bare"));
        const QString messages = dir + QStringLiteral("/bare/MessageSql.sqlite");
        const QString medicine = dir + QStringLiteral("/bare/temp.db");
        if (!SqliteDatabase::createFromSchema(messages, StoreSchema::messageStore())
            || !SqliteDatabase::createFromSchema(medicine, StoreSchema::medicationStore()))
            std::abort();
        bares.push_back(elapsedMs([&] {
            bareMessages(messages.toUtf8());
            bareReminders(medicine.toUtf8());
        }));
    }
    // With nine rounds each median is the fifth value of its side.
    return {median(stores), median(bares), int(stores.size())};
}

} // namespace

int main(int argc, char **argv)
{
    // The QCoreApplication is needed before applicationDirPath can be read below.
    QCoreApplication app(argc, argv);
    std::printf("%d messages inserted, listed, marked read; %d reminders added, listed, each updated; "
                "medians of side-by-side rounds\n",
                kMessages, kReminders);
    std::vector<std::pair<const char *, Result>> results;
    {
        // QTemporaryDir removes the whole tree when it leaves this block, after its rounds are
        // done.
        QTemporaryDir disk(QCoreApplication::applicationDirPath() + QStringLiteral("/store-bench-XXXXXX"));
        if (!disk.isValid())
            return 1;
        results.emplace_back("on disk", runRounds(disk.path()));
    }
    // Where /dev/shm is absent or not writable, only the disk result is printed.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        QTemporaryDir memory(QStringLiteral("/dev/shm/store-bench-XXXXXX"));
        if (!memory.isValid())
            return 1;
        results.emplace_back("on a memory file system (/dev/shm)", runRounds(memory.path()));
    } else {
        std::printf("no memory file system at /dev/shm: measured on disk only\n");
    }
    for (const auto &[where, r] : results)
        std::printf("%s, %d rounds: sqlite3 C API %.2f ms, the stores %.2f ms\n", where, r.rounds, r.bare, r.store);
    // A ratio above 1 means the stores took longer than the plain C API for the same statements.
    for (const auto &[where, r] : results)
        std::printf("store ratio %s %.2fx (aim <= 1.2x)\n", where, r.store / r.bare);
    return 0;
}
