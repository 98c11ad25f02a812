#include "reports/models/CheckupPackagePage.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

std::optional<CheckupPackagePage> CheckupPackagePage::from(const QJsonValue &answer)
{
    const std::optional<QJsonObject> object = ServiceValue::object(answer);
    if (!object)
        return std::nullopt;
    CheckupPackagePage out;
    out.packageList = ServiceRows::read<CheckupPackage>(object->value(u"packageList"));
    out.totalPages = IntegerValue::of(object->value(u"pager").toObject().value(u"totalPages"));
    return out;
}
