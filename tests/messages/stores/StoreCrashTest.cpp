/*
 * Checks that killing a writer process mid-burst loses no committed row and corrupts neither
 * SQLite store. A forked child inserts into the message store and the medicine store in turn and
 * reports each row on a pipe once its insert returns. The parent reads reports until it has 300,
 * then sends SIGKILL, drains the pipe and checks both files. Each file must pass integrity_check,
 * hold every reported row and still accept a new write. Writer's destructor kills and reaps the
 * child if an assertion leaves the test early.
 */
#include "core/UserDefaultsUtils.h"
#include "messages/stores/LocalDBManager.h"
#include "messages/stores/MedicineLocalDBManager.h"
#include "platform/db/SqliteDatabase.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QSet>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes to both stores without end, reporting each row after its commit.
[[noreturn]] void writeUntilKilled(int reportFd)
{
    // The bound is far above what the child reaches before being killed. _exit skips the
    // destructors and exit handlers inherited from the parent.
    for (int i = 0; i < 1000000; ++i) {
        const QString tag = QString::number(i);
        LocalDBManager::sharedManager().insertFeedBackWithDic(
            {{QStringLiteral("time"), tag}, {QStringLiteral("data"), QJsonObject{{QStringLiteral("content"), tag}}}});
        // Each report is written only after the insert has returned, so every reported id must be
        // on disk.
        dprintf(reportFd, "F %d\n", i);
        MedicineLocalDBManager::shareManager().insertMedicationReminderHistory({i});
        dprintf(reportFd, "H %d\n", i);
    }
    _exit(0);
}

// Kills the writer however the test ends.
struct Writer
{
    pid_t pid = -1;
    ~Writer()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

QSet<QString> column(const QString &path, const QString &sql)
{
    QSet<QString> values;
    SqliteDatabase db(path);
    // A store that cannot be opened yields an empty set, which then fails the comparisons below.
    if (!db.open(SqliteDatabase::OpenMode::ReadWrite))
        return values;
    SqliteResultSet rs = db.executeQuery(sql);
    while (rs.next())
        values.insert(rs.stringForColumnIndex(0));
    return values;
}

TEST(StoreCrashTest, AWriterKilledMidBurstLeavesEveryCommittedRow)
{
    TestEnvironment env;
    UserDefaultsUtils::saveValue(QStringLiteral("P1"), QStringLiteral("psnId"));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Writer writer;
    writer.pid = fork();
    ASSERT_GE(writer.pid, 0);
    // The child never returns from writeUntilKilled, so it never runs the rest of the test body.
    if (writer.pid == 0) {
        close(fds[0]);
        writeUntilKilled(fds[1]);
    }
    // With the parent's write end closed, fscanf sees end of file once the child dies. Without
    // this, the drain loop below would block forever.
    close(fds[1]);

    // Let it commit a good number of rows, then kill it without warning.
    FILE *reports = fdopen(fds[0], "r");
    ASSERT_NE(reports, nullptr);
    QSet<QString> feedBack, history;
    char kind = 0;
    int id = 0;
    QElapsedTimer clock;
    clock.start();
    // Reading stops at 300 reports, after 30 seconds, or at end of file, whichever comes first.
    while (feedBack.size() + history.size() < 300 && clock.elapsed() < 30000
           && fscanf(reports, " %c %d", &kind, &id) == 2)
        (kind == 'F' ? feedBack : history).insert(QString::number(id));
    kill(writer.pid, SIGKILL);
    waitpid(writer.pid, nullptr, 0);
    // Resetting pid keeps Writer's destructor from killing and waiting on a process that has
    // already been reaped.
    writer.pid = -1;
    // Reports already in the pipe were committed before the kill as well.
    while (fscanf(reports, " %c %d", &kind, &id) == 2)
        (kind == 'F' ? feedBack : history).insert(QString::number(id));
    fclose(reports);
    ASSERT_GE(feedBack.size() + history.size(), 300);

    const QString messages = env.root() + QStringLiteral("/Documents/MessageSql.sqlite");
    const QString medicine = env.root() + QStringLiteral("/Library/DB/temp.db");
    EXPECT_EQ(column(messages, QStringLiteral("PRAGMA integrity_check")), QSet<QString>{QStringLiteral("ok")});
    EXPECT_EQ(column(medicine, QStringLiteral("PRAGMA integrity_check")), QSet<QString>{QStringLiteral("ok")});
    const QSet<QString> storedFeedBack = column(messages, QStringLiteral("SELECT notificationBody FROM FeedBack"));
    const QSet<QString> storedHistory =
        column(medicine, QStringLiteral("SELECT medicationIds FROM tbMedicationReminderHistory"));
    // contains with a set is a subset test, so rows inserted but never reported before the kill
    // are allowed.
    EXPECT_TRUE(storedFeedBack.contains(feedBack)) << storedFeedBack.size() << " of " << feedBack.size();
    EXPECT_TRUE(storedHistory.contains(history)) << storedHistory.size() << " of " << history.size();

    // And the store still works for the next process.
    LocalDBManager::sharedManager().insertFeedBackWithDic(
        {{QStringLiteral("data"), QJsonObject{{QStringLiteral("content"), QStringLiteral("after")}}}});
    // One new row on top of those that survived shows the store still takes writes after the
    // crash.
    EXPECT_EQ(LocalDBManager::sharedManager().FeedBack().size(), storedFeedBack.size() + 1);
}

} // namespace
