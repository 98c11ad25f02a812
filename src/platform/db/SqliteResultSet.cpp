/*
 * Reads rows through a Statement shared with the issuing SqliteDatabase. next() steps it and
 * finalizes it at the end or on an error; after that, every getter sees no statement. Lookups by
 * name use a lower-cased map built on first use. Each typed getter first checks that a row is
 * current and the column is in range, and otherwise returns null, zero or an empty value.
 */
#include "platform/db/SqliteResultSet.h"

#include <sqlite3.h>

SqliteResultSet::Statement::~Statement()
{
    finalize();
}

void SqliteResultSet::Statement::finalize()
{
    // Finalizing clears the pointer, so when both the database and the holder close, the statement
    // is still finalized only once.
    if (stmt) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

SqliteResultSet::SqliteResultSet(std::shared_ptr<Statement> statement) : m_statement(std::move(statement))
{ }

sqlite3_stmt *SqliteResultSet::stmt() const
{
    return m_statement ? m_statement->stmt : nullptr;
}

bool SqliteResultSet::isOpen() const
{
    return stmt() != nullptr;
}

bool SqliteResultSet::next()
{
    // Cleared first so that a finished or failed step leaves no row readable.
    m_onRow = false;
    sqlite3_stmt *s = stmt();
    if (!s)
        return false;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        m_onRow = true;
        return true;
    }
    // Only DONE counts as a clean end; any other code, such as a busy or constraint error, sets
    // hasError() before the statement is finalized.
    if (rc != SQLITE_DONE)
        m_error = true;
    close();
    return false;
}

void SqliteResultSet::close()
{
    m_onRow = false;
    if (m_statement)
        m_statement->finalize();
    m_statement.reset();
}

int SqliteResultSet::columnCount() const
{
    sqlite3_stmt *s = stmt();
    return s ? sqlite3_column_count(s) : 0;
}

QString SqliteResultSet::columnName(int index) const
{
    sqlite3_stmt *s = stmt();
    if (!s || index < 0 || index >= sqlite3_column_count(s))
        return QString();
    return QString::fromUtf8(sqlite3_column_name(s, index));
}

int SqliteResultSet::columnIndexForName(const QString &name) const
{
    sqlite3_stmt *s = stmt();
    if (!s)
        return -1;
    // The map is built once per result set; with duplicate column names, insert keeps the index of
    // the last one.
    if (m_columns.isEmpty()) {
        const int count = sqlite3_column_count(s);
        for (int i = 0; i < count; ++i)
            m_columns.insert(QString::fromUtf8(sqlite3_column_name(s, i)).toLower(), i);
    }
    return m_columns.value(name.toLower(), -1);
}

bool SqliteResultSet::hasRow(int index) const
{
    // False before the first next(), after the last row, after close(), and for the -1 index of an
    // unknown name.
    return m_onRow && stmt() && index >= 0 && index < sqlite3_column_count(stmt());
}

bool SqliteResultSet::columnIndexIsNull(int index) const
{
    return !hasRow(index) || sqlite3_column_type(stmt(), index) == SQLITE_NULL;
}

bool SqliteResultSet::columnIsNull(const QString &name) const
{
    return columnIndexIsNull(columnIndexForName(name));
}

QString SqliteResultSet::stringForColumnIndex(int index) const
{
    if (columnIndexIsNull(index))
        return QString();
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt(), index));
    // The byte count is read after the text call, so it gives the length of the UTF-8 text that
    // call produced.
    const int bytes = sqlite3_column_bytes(stmt(), index);
    return text ? QString::fromUtf8(text, bytes) : QString();
}

QString SqliteResultSet::stringForColumn(const QString &name) const
{
    return stringForColumnIndex(columnIndexForName(name));
}

int SqliteResultSet::intForColumnIndex(int index) const
{
    return columnIndexIsNull(index) ? 0 : sqlite3_column_int(stmt(), index);
}

int SqliteResultSet::intForColumn(const QString &name) const
{
    return intForColumnIndex(columnIndexForName(name));
}

qint64 SqliteResultSet::longLongIntForColumn(const QString &name) const
{
    const int index = columnIndexForName(name);
    // Unlike intForColumnIndex, this reads the full 64-bit value; an unknown name gives index -1
    // and so returns 0.
    return columnIndexIsNull(index) ? 0 : sqlite3_column_int64(stmt(), index);
}

double SqliteResultSet::doubleForColumn(const QString &name) const
{
    const int index = columnIndexForName(name);
    return columnIndexIsNull(index) ? 0.0 : sqlite3_column_double(stmt(), index);
}

bool SqliteResultSet::boolForColumn(const QString &name) const
{
    return intForColumn(name) != 0;
}

QVariant SqliteResultSet::objectForColumnIndex(int index) const
{
    if (columnIndexIsNull(index))
        return QVariant();
    sqlite3_stmt *s = stmt();
    // The stored type of the value picks the QVariant type; text, and any other type, go through
    // stringForColumnIndex.
    switch (sqlite3_column_type(s, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, index));
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(s, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(s, index)));
    }
    default:
        return QVariant(stringForColumnIndex(index));
    }
}

QVariant SqliteResultSet::objectForColumn(const QString &name) const
{
    return objectForColumnIndex(columnIndexForName(name));
}
