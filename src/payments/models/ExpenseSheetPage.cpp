#include "payments/models/ExpenseSheetPage.h"

#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

#include <QJsonObject>

std::optional<ExpenseSheetPage> ExpenseSheetPage::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    // No data is no month; an object without its list is not known.
    const std::optional<QJsonArray> months = ServiceValue::list(answer, {u"result", u"monthList"});
    if (!object || !months)
        return std::nullopt;
    ExpenseSheetPage page;
    const QJsonValue result = object->value(u"result");
    page.hasResult = result.isObject();
    page.monthList = ServiceRows::read<ExpenseMonth>(*months);
    page.lastDate = ServiceValue::text(result.toObject().value(u"lastDate"));
    // The paging block reads as the expense detail's does.
    if (const QJsonValue pager = object->value(u"pager"); pager.isObject())
        page.pager = JsonModelMapper::fromJson<Pager>(pager);
    return page;
}
