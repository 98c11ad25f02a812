/*
 * Tests SqliteDatabase and SqliteResultSet. The areas covered are positional binding, refusal of
 * bindings that do not fit, transactions, open modes, the empty-path database, column lookup,
 * closing with results still open, and createFromSchema. A fixture gives each test its own
 * temporary folder and a helper that opens a database holding one untyped two-column table.
 */
#include "platform/db/SqliteDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SqliteDatabaseTest : public ::testing::Test
{
protected:
    // Each file lives in the fixture's temporary folder, which QTemporaryDir removes with the
    // fixture.
    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    // A database with one untyped table, the way the stores declare theirs.
    std::unique_ptr<SqliteDatabase> openWithTable(const QString &name = QStringLiteral("t.sqlite"))
    {
        // EXPECT is used, not ASSERT, because fatal gtest assertions need a void function.
        auto db = std::make_unique<SqliteDatabase>(pathOf(name));
        EXPECT_TRUE(db->open());
        EXPECT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE IF NOT EXISTS t (a, b)")));
        return db;
    }

    static int countRows(SqliteDatabase &db)
    {
        SqliteResultSet rs = db.executeQuery(QStringLiteral("SELECT count(*) FROM t"));
        // -1 means the count query returned no row, which is distinct from a count of 0.
        return rs.next() ? rs.intForColumnIndex(0) : -1;
    }

    QTemporaryDir m_dir;
};

TEST_F(SqliteDatabaseTest, BoundValuesComeBackVerbatimAndNeverRunAsSql)
{
    struct Case
    {
        const char *label;
        QVariant value;
        QVariant expected; // as objectForColumn gives it back
    };
    const QString injection = QStringLiteral("x'); DROP TABLE t; --");
    // int and bool come back as qint64, with true as 1. A null QString and an invalid QVariant are
    // both stored as NULL and read back as invalid. An empty string stays a string. The blob keeps
    // all three bytes, including the zero byte and the quote.
    const Case cases[] = {
        {"quotes and semicolons", injection, injection},
        {"double quotes", QStringLiteral("say \"hi\"; ok"), QStringLiteral("say \"hi\"; ok")},
        {"chinese text", QStringLiteral("您的健康小助手"), QStringLiteral("您的健康小助手")},
        {"empty text is not null", QStringLiteral(""), QStringLiteral("")},
        {"null text is NULL", QVariant(QString()), QVariant()},
        {"invalid variant is NULL", QVariant(), QVariant()},
        {"large integer", QVariant(qint64(1462060800000LL)), QVariant(qint64(1462060800000LL))},
        {"int", QVariant(42), QVariant(qint64(42))},
        {"bool", QVariant(true), QVariant(qint64(1))},
        {"real", QVariant(0.5), QVariant(0.5)},
        {"blob", QVariant(QByteArray("\x00\x01'", 3)), QVariant(QByteArray("\x00\x01'", 3))},
    };
    auto db = openWithTable();
    for (const Case &c : cases) {
        // Emptying the table each time means the lookup by label sees exactly the one row just
        // inserted.
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("DELETE FROM t")));
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"), {c.value, c.label}))
            << c.label << ": " << db->lastErrorMessage().toStdString();
        SqliteResultSet rs = db->executeQuery(QStringLiteral("SELECT a FROM t WHERE b = ?"), {c.label});
        ASSERT_TRUE(rs.next()) << c.label;
        EXPECT_EQ(rs.objectForColumn(QStringLiteral("a")), c.expected) << c.label;
        EXPECT_EQ(rs.columnIsNull(QStringLiteral("a")), !c.expected.isValid()) << c.label;
        EXPECT_FALSE(rs.next());
    }
    // A bound value in a WHERE clause matches only itself.
    SqliteResultSet rs =
        db->executeQuery(QStringLiteral("SELECT count(*) FROM t WHERE a = ?"), {QStringLiteral("x' OR '1'='1")});
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.intForColumnIndex(0), 0);
}

TEST_F(SqliteDatabaseTest, RefusesStatementsItCannotBindExactly)
{
    auto db = openWithTable();
    // Too few, too many, and a type with no agreed stored form.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"), {1}));
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"), {1, 2, 3}));
    EXPECT_FALSE(
        db->executeUpdate(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"), {QDateTime::currentDateTime(), 1}));
    // An unknown table fails for both updates and queries.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO missing (a) VALUES (?)"), {1}));
    EXPECT_FALSE(db->executeQuery(QStringLiteral("SELECT * FROM missing")).next());
    // None of the refused inserts left a row behind.
    EXPECT_EQ(countRows(*db), 0);
}

TEST_F(SqliteDatabaseTest, RollbackDiscardsAndCommitKeepsAcrossReopen)
{
    {
        auto db = openWithTable();
        ASSERT_TRUE(db->beginTransaction());
        EXPECT_TRUE(db->inTransaction());
        db->executeUpdate(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {QStringLiteral("dropped")});
        ASSERT_TRUE(db->rollback());
        EXPECT_FALSE(db->inTransaction());

        ASSERT_TRUE(db->beginTransaction());
        db->executeUpdate(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {QStringLiteral("kept")});
        // After the rollback the table is empty, so the kept row gets rowid 1.
        EXPECT_EQ(db->lastInsertRowId(), 1);
        ASSERT_TRUE(db->commit());
    }
    // A fresh connection, opened after the first one is destroyed, sees only the committed row.
    SqliteDatabase reopened(pathOf(QStringLiteral("t.sqlite")));
    ASSERT_TRUE(reopened.open(SqliteDatabase::OpenMode::ReadWrite));
    SqliteResultSet rs = reopened.executeQuery(QStringLiteral("SELECT a FROM t"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.stringForColumn(QStringLiteral("a")), QStringLiteral("kept"));
    EXPECT_FALSE(rs.next());
}

TEST_F(SqliteDatabaseTest, OpenWithoutCreateNeedsAnExistingFile)
{
    const QString path = pathOf(QStringLiteral("absent.sqlite"));
    SqliteDatabase db(path);
    // ReadWrite does not create the file, and an unopened database refuses statements.
    EXPECT_FALSE(db.open(SqliteDatabase::OpenMode::ReadWrite));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(db.executeUpdate(QStringLiteral("CREATE TABLE t (a)")));

    SqliteDatabase inMissingFolder(pathOf(QStringLiteral("no/such/folder/x.sqlite")));
    // open() in its default mode does not create missing parent folders.
    EXPECT_FALSE(inMissingFolder.open());

    EXPECT_TRUE(db.open(SqliteDatabase::OpenMode::ReadWriteCreate));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(SqliteDatabaseTest, EmptyPathIsAPrivateEmptyDatabase)
{
    // A database with no path opens even in ReadWrite, has no tables, and writes nothing into the
    // folder.
    SqliteDatabase db;
    ASSERT_TRUE(db.open(SqliteDatabase::OpenMode::ReadWrite));
    EXPECT_FALSE(db.executeQuery(QStringLiteral("SELECT * FROM t")).next());
    EXPECT_FALSE(db.executeUpdate(QStringLiteral("INSERT INTO t (a) VALUES (?)"), {1}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(SqliteDatabaseTest, ColumnsAreReadByNameInAnyCaseOrByPosition)
{
    auto db = openWithTable();
    db->executeUpdate(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"), {QStringLiteral("7"), QVariant()});
    SqliteResultSet rs = db->executeQuery(QStringLiteral("SELECT a, b FROM t"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.columnCount(), 2);
    EXPECT_EQ(rs.columnName(1), QStringLiteral("b"));
    // Name lookup ignores case. A NULL column reads as false and as a null string, and a missing
    // name gives -1, a null string and an invalid variant.
    EXPECT_EQ(rs.stringForColumn(QStringLiteral("A")), QStringLiteral("7"));
    EXPECT_EQ(rs.intForColumn(QStringLiteral("a")), 7);
    EXPECT_TRUE(rs.boolForColumn(QStringLiteral("a")));
    EXPECT_FALSE(rs.boolForColumn(QStringLiteral("b")));
    EXPECT_TRUE(rs.stringForColumn(QStringLiteral("b")).isNull());
    EXPECT_EQ(rs.columnIndexForName(QStringLiteral("missing")), -1);
    EXPECT_TRUE(rs.stringForColumn(QStringLiteral("missing")).isNull());
    EXPECT_FALSE(rs.objectForColumn(QStringLiteral("missing")).isValid());
}

TEST_F(SqliteDatabaseTest, ClosingTheDatabaseEndsItsOpenResults)
{
    auto db = openWithTable();
    db->executeUpdate(QStringLiteral("INSERT INTO t (a) VALUES (1), (2)"));
    SqliteResultSet rs = db->executeQuery(QStringLiteral("SELECT a FROM t"));
    ASSERT_TRUE(rs.next());
    // Closing the database also closes the result set, so later reads give nothing.
    db->close();
    EXPECT_FALSE(rs.isOpen());
    EXPECT_FALSE(rs.next());
    EXPECT_TRUE(rs.stringForColumn(QStringLiteral("a")).isNull());
    // The file closed cleanly: it opens again with both rows.
    ASSERT_TRUE(db->open(SqliteDatabase::OpenMode::ReadWrite));
    EXPECT_EQ(countRows(*db), 2);
}

TEST_F(SqliteDatabaseTest, CreateFromSchemaBuildsOnceAndKeepsAnExistingFile)
{
    const QString path = pathOf(QStringLiteral("sub/store.sqlite"));
    const QString schema = QStringLiteral("CREATE TABLE t (a, b);\nCREATE TABLE u (c);\n");
    // The missing sub folder is created, group and other cannot read the file, and no other file
    // is left beside it.
    ASSERT_TRUE(SqliteDatabase::createFromSchema(path, schema));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("store.sqlite")});
    {
        SqliteDatabase db(path);
        ASSERT_TRUE(db.open(SqliteDatabase::OpenMode::ReadWrite));
        EXPECT_TRUE(db.executeUpdate(QStringLiteral("INSERT INTO u (c) VALUES (?)"), {QStringLiteral("row")}));
    }
    // Calling again on an existing file succeeds and keeps its rows rather than rebuilding the
    // store.
    ASSERT_TRUE(SqliteDatabase::createFromSchema(path, schema));
    SqliteDatabase db(path);
    ASSERT_TRUE(db.open(SqliteDatabase::OpenMode::ReadWrite));
    SqliteResultSet rs = db.executeQuery(QStringLiteral("SELECT c FROM u"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.stringForColumn(QStringLiteral("c")), QStringLiteral("row"));
}

TEST_F(SqliteDatabaseTest, CreateFromSchemaLeavesNothingWhenTheSchemaFails)
{
    const QString path = pathOf(QStringLiteral("bad.sqlite"));
    // The second statement is invalid, so the call fails and leaves no file at all, not even one
    // holding table t.
    EXPECT_FALSE(SqliteDatabase::createFromSchema(path, QStringLiteral("CREATE TABLE t (a); NOT SQL;")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

} // namespace
