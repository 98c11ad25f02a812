/*
 * Filters the whole catalogue by the trimmed term, ignoring case, and cuts out one page. That page
 * and the page count are written into the fixture's data; the answer's other fields are kept.
 */
#include "sandbox-service/SandboxPackageSearch.h"

#include "platform/json/ServiceValue.h"

#include <algorithm>

QJsonObject SandboxPackageSearch::answer(const QJsonObject &args, const QJsonObject &answer,
                                         const QJsonArray &catalogue)
{
    // A refusal, or an answer with no code at all (toInt gives -1), is returned untouched.
    if (answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return answer;
    const QString term = ServiceValue::text(args.value(QStringLiteral("packageName"))).trimmed();
    QJsonArray found;
    for (const QJsonValue &package : catalogue)
        if (ServiceValue::text(package.toObject().value(QStringLiteral("packageName")))
                .contains(term, Qt::CaseInsensitive))
            found.append(package);

    const int asked = ServiceValue::text(args.value(QStringLiteral("pageSize"))).toInt();
    const qsizetype pageSize = asked > 0 ? asked : 15;
    // The page count rounds up: 31 matches at page size 15 give 3 pages, and no matches give 0.
    const qsizetype pages = (found.size() + pageSize - 1) / pageSize;
    const qsizetype page =
        std::max<qsizetype>(1, ServiceValue::text(args.value(QStringLiteral("currentPage"))).toInt());
    QJsonArray shown;
    // A page past the end yields an empty list: page 4 of 31 matches at size 15 would start at
    // index 45.
    for (qsizetype i = (page - 1) * pageSize; i < std::min(found.size(), page * pageSize); ++i)
        shown.append(found.at(i));

    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("packageList"), shown);
    data.insert(QStringLiteral("pager"), QJsonObject{{QStringLiteral("totalPages"), QString::number(pages)}});
    QJsonObject out = answer;
    out.insert(QStringLiteral("data"), data);
    return out;
}
