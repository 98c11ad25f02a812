/*
 * Keeps the filters of a paged checkup-package query and reads its answers. Filter values live in
 * one JSON object by key. args copies them and adds the page, hospital and page size. pageArrived
 * moves to the next page and keeps the page total, so it must follow each answer before the next
 * args.
 */
#include "reports/CheckupPackageQuery.h"

#include "platform/json/IntegerValue.h"

#include <QJsonArray>

CheckupPackageQuery::CheckupPackageQuery(const QStringList &keys)
{
    // Each key starts empty, so args sends every key even when no value was set.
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

void CheckupPackageQuery::pageArrived(const QJsonObject &data)
{
    ++m_currentPage;
    const int total =
        IntegerValue::of(data.value(QStringLiteral("pager")).toObject().value(QStringLiteral("totalPages")));
    // A total below one, such as zero, is kept as one page.
    m_totalPages = total < 1 ? 1 : total;
}

QList<QJsonObject> CheckupPackageQuery::packages(const QJsonObject &data)
{
    QList<QJsonObject> out;
    for (const QJsonValue &entry : data.value(QStringLiteral("packageList")).toArray())
        if (entry.isObject())
            out.append(entry.toObject());
    return out;
}
