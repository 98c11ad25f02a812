#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3_stmt;

// The rows of one query, read one at a time with next(). Columns are found by
// name (case-insensitive) or by position. A result set left open when its
// database closes is finalized by the database and then reports no more rows.
class SqliteResultSet
{
public:
    SqliteResultSet() = default; // an empty result: next() is false

    bool next();
    void close();
    bool isOpen() const;
    bool hasError() const { return m_error; }

    int columnCount() const;
    QString columnName(int index) const;
    int columnIndexForName(const QString &name) const; // -1 when absent

    bool columnIsNull(const QString &name) const;
    bool columnIndexIsNull(int index) const;
    // A NULL or absent column reads as a null QString.
    QString stringForColumn(const QString &name) const;
    QString stringForColumnIndex(int index) const;
    int intForColumn(const QString &name) const;
    int intForColumnIndex(int index) const;
    qint64 longLongIntForColumn(const QString &name) const;
    double doubleForColumn(const QString &name) const;
    bool boolForColumn(const QString &name) const; // non-zero is true, NULL false
    // NULL gives an invalid QVariant; otherwise qint64, double, QString or QByteArray.
    QVariant objectForColumn(const QString &name) const;
    QVariant objectForColumnIndex(int index) const;

private:
    friend class SqliteDatabase;

    // Shared with the database, which finalizes it when it closes first.
    struct Statement
    {
        sqlite3_stmt *stmt = nullptr;
        ~Statement();
        void finalize();
    };

    explicit SqliteResultSet(std::shared_ptr<Statement> statement);
    sqlite3_stmt *stmt() const;
    bool hasRow(int index) const;

    std::shared_ptr<Statement> m_statement;
    mutable QHash<QString, int> m_columns; // lower-cased name -> index, built on first use
    bool m_onRow = false;
    bool m_error = false;
};
