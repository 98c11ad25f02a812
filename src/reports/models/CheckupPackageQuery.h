#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

// The query of a paged package list (the catalogue's filters or the search's
// name) with its page counter: the next page to ask for and the answer's
// page count, where 0 or none counts as one page. 15 packages a page.
class CheckupPackageQuery
{
public:
    explicit CheckupPackageQuery(const QStringList &keys);

    static QStringList catalogueKeys();
    static QString pageSize() { return QStringLiteral("15"); }

    QString value(const QString &key) const { return m_values.value(key).toString(); }
    void setValue(const QString &key, const QString &value);

    // A changed query starts again at the first page.
    void restart() { m_currentPage = 1; }
    int currentPage() const { return m_currentPage; }
    int totalPages() const { return m_totalPages; }
    bool hasNextPage() const { return m_currentPage <= m_totalPages; }

    // Every query key, the page asked for, the hospital and the page size.
    QJsonObject args(const QJsonValue &hosId) const;
    // A page arrived: the counter moves on and the page count is taken.
    void pageArrived(int totalPages);

private:
    QJsonObject m_values;
    int m_currentPage = 1;
    int m_totalPages = 1;
};
