/*
 * Wraps one sqlite3 connection. prepare() compiles SQL and binds values by position. executeUpdate
 * steps a statement to completion, while executeQuery hands it to a SqliteResultSet. The database
 * keeps weak references to the statements it handed out, so close() can finalize any still alive
 * before closing the connection. createFromSchema builds a new file under a temporary name and
 * renames it into place.
 */
#include "platform/db/SqliteDatabase.h"

#include "platform/foundation/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <limits>
#include <sqlite3.h>

namespace {
// A connection waits up to five seconds on a locked database before a step fails as busy.
constexpr int kBusyTimeoutMSecs = 5000;
}

SqliteDatabase::SqliteDatabase(const QString &path) : m_path(path)
{ }

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::open(OpenMode mode)
{
    // Opening a handle that is already open succeeds without doing anything, whatever the mode.
    if (m_db)
        return true;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    // An empty path always gets CREATE; with ReadWrite, a file that does not exist makes the open
    // fail.
    if (mode == OpenMode::ReadWriteCreate || m_path.isEmpty())
        flags |= SQLITE_OPEN_CREATE;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &db, flags, nullptr);
    // sqlite3_open_v2 can return a handle even when it fails, so that handle is closed here.
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMSecs);
    m_db = db;
    return true;
}

void SqliteDatabase::close()
{
    // Statements still held by result sets are finalized first, because sqlite3_close_v2 would
    // otherwise keep the connection alive until they end; their holders then report no rows.
    for (const auto &weak : m_openResults) {
        if (auto statement = weak.lock())
            statement->finalize();
    }
    m_openResults.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SqliteDatabase::bind(sqlite3_stmt *stmt, const QVariantList &values)
{
    // A count mismatch fails before anything is bound; for example, two placeholders with three
    // values return false.
    if (sqlite3_bind_parameter_count(stmt) != values.size())
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        const int position = i + 1;
        int rc = SQLITE_MISUSE;
        switch (value.metaType().id()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(stmt, position);
            break;
        case QMetaType::QString: {
            const QString text = value.toString();
            if (text.isNull()) {
                rc = sqlite3_bind_null(stmt, position);
            } else {
                const QByteArray utf8 = text.toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is
                // destroyed at the end of this case.
                rc = sqlite3_bind_text(stmt, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, position, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, position, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Unsigned values above the largest qint64 would wrap as SQLite integers, so they fail
            // the bind instead.
            if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                return false;
            rc = sqlite3_bind_int64(stmt, position, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, position, value.toDouble());
            break;
        default:
            return false; // no silent guess at how another type should be stored
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

sqlite3_stmt *SqliteDatabase::prepare(const QString &sql, const QVariantList &values)
{
    if (!m_db)
        return nullptr;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // SQL that is empty or only a comment compiles with SQLITE_OK but yields a null stmt; that
    // case is treated as a failure.
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (!bind(stmt, values)) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

bool SqliteDatabase::executeUpdate(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *stmt = prepare(sql, values);
    if (!stmt)
        return false;
    int rc;
    // Any rows the statement returns are stepped past and dropped; only reaching DONE counts as
    // success.
    do {
        rc = sqlite3_step(stmt);
    } while (rc == SQLITE_ROW);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

SqliteResultSet SqliteDatabase::executeQuery(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *stmt = prepare(sql, values);
    if (!stmt)
        return SqliteResultSet();
    auto statement = std::make_shared<SqliteResultSet::Statement>();
    statement->stmt = stmt;
    // Forget result sets that are already gone, then remember this one.
    std::erase_if(m_openResults, [](const auto &weak) { return weak.expired(); });
    m_openResults.push_back(statement);
    return SqliteResultSet(statement);
}

bool SqliteDatabase::executeScript(const QString &sql)
{
    if (!m_db)
        return false;
    // sqlite3_exec runs the statements in order and stops at the first that fails; statements
    // before it stay applied unless a transaction wraps them.
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::beginTransaction()
{
    // IMMEDIATE takes the write lock at once, so a clash with another writer fails here, after the
    // busy timeout, rather than at the first write.
    return executeUpdate(QStringLiteral("BEGIN IMMEDIATE"));
}

bool SqliteDatabase::commit()
{
    return executeUpdate(QStringLiteral("COMMIT"));
}

bool SqliteDatabase::rollback()
{
    return executeUpdate(QStringLiteral("ROLLBACK"));
}

bool SqliteDatabase::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

qint64 SqliteDatabase::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int SqliteDatabase::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

int SqliteDatabase::lastErrorCode() const
{
    return m_db ? sqlite3_errcode(m_db) : SQLITE_CANTOPEN;
}

QString SqliteDatabase::lastErrorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("database is not open");
}

bool SqliteDatabase::createFromSchema(const QString &path, const QString &schemaSql)
{
    // An existing file is reported as success without being opened or checked.
    if (QFileInfo::exists(path))
        return true;
    if (!AppDirectories::makePath(QFileInfo(path).absolutePath()))
        return false;
    const QString building = path + QStringLiteral(".building");
    // Leftovers of an interrupted build, including its rollback journal, are removed so SQLite
    // starts from an empty file.
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
    {
        // Created empty first so the permissions hold before any row is written.
        QFile file(building);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    SqliteDatabase db(building);
    // ReadWrite is enough because the empty file now exists. The schema runs inside one
    // transaction, so a failing statement means nothing is committed.
    bool ok = db.open(OpenMode::ReadWrite) && db.beginTransaction();
    ok = ok && db.executeScript(schemaSql) && db.commit();
    db.close();
    // rename() does not replace: a file another process made meanwhile wins.
    if (ok && !QFile::rename(building, path))
        ok = QFileInfo::exists(path);
    // After a successful rename nothing remains under the temporary name; this only clears it
    // after a failure or a lost race.
    QFile::remove(building);
    return ok;
}
