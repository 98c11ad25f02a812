#pragma once

#include "platform/db/SqliteResultSet.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;

// A thin handle over one SQLite file. Every value from outside goes in as a
// bound value: a null QString or an invalid QVariant binds NULL, bool binds
// 1 or 0, integers bind as integers, double as a real, QString as text and
// QByteArray as a blob. Outside a transaction each statement commits on its own.
class SqliteDatabase
{
public:
    enum class OpenMode { ReadWrite, ReadWriteCreate };

    // An empty path gives a private temporary database, empty and without tables.
    explicit SqliteDatabase(const QString &path = QString());
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    QString path() const { return m_path; }

    bool open(OpenMode mode = OpenMode::ReadWriteCreate);
    bool isOpen() const { return m_db != nullptr; }
    // Finalizes any result set still open and closes the file.
    void close();

    bool executeUpdate(const QString &sql, const QVariantList &values = {});
    SqliteResultSet executeQuery(const QString &sql, const QVariantList &values = {});
    // Several statements without bound values: for the program's own schema text only.
    bool executeScript(const QString &sql);

    bool beginTransaction();
    bool commit();
    bool rollback();
    bool inTransaction() const;

    qint64 lastInsertRowId() const;
    int changes() const;
    int lastErrorCode() const;
    QString lastErrorMessage() const;

    // Builds a new database file from a schema: written beside the path and
    // renamed into place when complete, so a half-made file is never seen.
    // Keeps an existing file untouched. Owner-only access.
    static bool createFromSchema(const QString &path, const QString &schemaSql);

private:
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &values);
    bool bind(sqlite3_stmt *stmt, const QVariantList &values);

    QString m_path;
    sqlite3 *m_db = nullptr;
    std::vector<std::weak_ptr<SqliteResultSet::Statement>> m_openResults;
};
