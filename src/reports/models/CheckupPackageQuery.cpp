/*
 * Holds a paged package query. Its keys are set up empty at construction, and each value is then
 * set by its key. args sends the page counter, and pageArrived moves it on.
 */
#include "reports/models/CheckupPackageQuery.h"

CheckupPackageQuery::CheckupPackageQuery(const QStringList &keys)
{
    // Each key starts as an empty string, so args sends it even when it is never set.
    for (const QString &key : keys)
        m_values.insert(key, QString());
}

QStringList CheckupPackageQuery::catalogueKeys()
{
    return {QStringLiteral("sex"),        QStringLiteral("marriage"),    QStringLiteral("pregnant"),
            QStringLiteral("priceRange"), QStringLiteral("packageName"), QStringLiteral("packageType")};
}

void CheckupPackageQuery::setValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
}

QJsonObject CheckupPackageQuery::args(const QJsonValue &hosId) const
{
    QJsonObject args = m_values;
    args.insert(QStringLiteral("currentPage"), QString::number(m_currentPage));
    args.insert(QStringLiteral("hosId"), hosId);
    args.insert(QStringLiteral("pageSize"), pageSize());
    return args;
}

void CheckupPackageQuery::pageArrived(int totalPages)
{
    ++m_currentPage;
    // After page 1 of 3 arrives, the counter reads 2; once it passes 3, hasNextPage turns false.
    m_totalPages = totalPages < 1 ? 1 : totalPages;
}
