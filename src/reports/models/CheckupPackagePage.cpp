/*
 * Reads one page of the package list: its rows through ServiceRows::read and the page count from
 * pager.totalPages.
 */
#include "reports/models/CheckupPackagePage.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupPackagePage> CheckupPackagePage::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // The object is kept on its own because the page count lives in pager, beside the list that
    // ServiceValue::list returns.
    if (!object)
        return std::nullopt;
    // No data is no row; an object without its list is not known.
    const std::optional<QJsonArray> rows = ServiceValue::list(answer, {u"packageList"});
    if (!rows)
        return std::nullopt;
    CheckupPackagePage out;
    out.packageList = ServiceRows::read<CheckupPackage>(*rows);
    // CheckupPackageQuery::pageArrived takes this count and treats anything below 1 as one page.
    out.totalPages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    return out;
}
